#pragma once

#include "combat/projectiles/ProjectileScript.h"

// A tracer that hits at once where its weapon aimed and then shrinks away from the muzzle, a quarter of its
// length a frame at normal speed.
class TracerScript : public ProjectileScript {
protected:
    // Stands at the end, with the model stretched back to the start. Without a target the end lies 100
    // ahead.
    void Stretch(Vector3 aLookAt);
    void Step() override;
    // The share of its length that the tracer keeps each frame; slow motion slows the shrinking.
    virtual float KeptPerFrame() const;

    float length = 0.0f;
};

// A bullet's streak, which leaves an impact where its ray meets a surface.
class BulletStreakScript final : public TracerScript {
public:
    void Initialize(const ProjectileData& aProjectileData) override;
};

// The roof flak's shell: it bursts at its end at once, and its target takes its damage twice. Its tracer
// keeps a quarter of its length each frame, in slow motion too.
class RoofTurretFlakShellScript final : public TracerScript {
public:
    void Initialize(const ProjectileData& aProjectileData) override;
    void DoDamage(Vector3 aPosition, SceneObject* aTarget) override;

protected:
    float KeptPerFrame() const override { return 0.25f; }
};
