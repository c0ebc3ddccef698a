#pragma once

#include "combat/projectiles/ProjectileData.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"

// A projectile in flight, and the base of every kind. By itself it flies straight, tests each frame's path
// with one ray and goes off at what it meets or when its life ends. The component is added to a pooled object
// at the launch and stripped when the object goes back, so nothing may use it after DestroyProjectile.
class ProjectileScript : public Behaviour {
public:
    enum class TrailType { Unknown, Particles, TrailRenderer };

    void Initialize(const ProjectileData& aProjectileData);
    // The target, which may be none, takes the direct damage and is spared the area damage.
    virtual void DoDamage(Vector3 aPosition, SceneObject* aTarget);
    virtual void DestroyProjectile();

    ProjectileData data;
    bool destroyed = false;
    Handle<SceneObject> glow;  // the exhaust, where the trail hangs
    Handle<SceneObject> trail;

protected:
    // The projectile stands at its start and looks along its direction.
    virtual void InitializeSpecific() {}
    // In every frame that is not paused.
    virtual void Step();
    virtual void Explode();

    // Keeps the result in rayCastHit and hitObject. True when the ray met something other than the sender.
    bool Probe(Vector3 aDirection, float aLength);
    // The length of the ray that covers this frame's travel.
    float StepLength() const;
    // Goes off at the latest hit, or at one within this frame's travel and says whether there was one.
    void Strike();
    bool StrikeAhead(Vector3 aDirection);
    // Turns parallel to the ground below, without changing height.
    void FollowGround();
    // The end of a step: starts the trail and counts the life down. When that ends, it goes off at the
    // target.
    void Age(SceneObject* aTarget = nullptr);
    void StartTrail();
    void UpdateLifeValues();
    void CountDownLife(SceneObject* aTarget = nullptr);

    void DealDamage(Vector3 aPosition, SceneObject* aTarget);
    // Just off the surface that the latest ray met.
    Handle<SceneObject> CreateExplosion(Vector3 aFacing);
    // For a flight that may outlast the trail's own duration.
    void LoopTrail();

    RayHit rayCastHit;
    Handle<SceneObject> hitObject;
    float deltaTime = 0.0f;

private:
    void OnFrame() final;
    void AttachTrail();
    void ReleaseTrail();

    TrailType trailType = TrailType::Unknown;
    bool trailActive = false;
};
