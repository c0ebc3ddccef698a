#pragma once

#include <array>
#include <vector>

#include "combat/specials/SpecialWeaponScript.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Asset.h"

class CarScript;
struct Material;
struct Mesh;

// One mark of a fire wall: a foot point and the wall's top above it.
struct FireTrailMarkSection {
    Vector3 pos;
    Vector3 normal;
    Vector3 tangent;
    Vector3 posd;  // lower edge
    Vector3 posu;  // upper edge
    float intensity = 1.0f;
    int lastIndex = 0;  // the strip's previous mark, or -1 for its first
};

// A wall of fire along a wheel's path: a ring of marks, from which a strip mesh is made after the frame's
// updates whenever marks were added.
class FireTrail final : public Behaviour {
public:
    static constexpr int maxMarks = 40;

    // The new mark's number, or -1 when none was added.
    int AddFireTrail(Vector3 aPos, Vector3 aNormal, float anIntensity, int aLastIndex);
    const FireTrailMarkSection& Mark(int aNumber) const { return fireTrails[aNumber % maxMarks]; }
    int NumMarks() const { return numMarks; }

    float markHeight = 0.5f;
    float groundOffset = 0.02f;
    Asset<Material> fireMaterial;  // its "_TintColor" colours the wall

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void BuildMesh();

    int numMarks = 0;
    std::array<FireTrailMarkSection, maxMarks> fireTrails{};
    bool updated = false;
    Asset<Mesh> mesh;
};

// Gives the car nitro for the special's duration and lays a burning wall behind each of its first two rear
// wheels; any other vehicle's wheel that comes near it catches fire. After the activity the wall fades out
// over a second.
class FireTrailScript final : public SpecialWeaponScript {
public:
    void Activate() override;
    void Deactivate() override;

protected:
    void UpdateActive() override;
    void UpdateCoolDown() override;

private:
    void OnDisable() override;
    void Initialize();
    void UpdateFireTrails();
    void ResetTrails();
    void LayMarks();
    void SetWheelsOnFire();
    Vector3 GroundPoint(int aStrip) const;

    Handle<AudioSource> weaponBurstSFX;
    Handle<CarScript> carScript;
    std::array<Handle<SceneObject>, 2> fireTrailObjects;
    std::array<Handle<FireTrail>, 2> fireTrailScripts;
    std::array<int, 2> fireTrailLastIndex{-1, -1};
    Asset<Material> fireTrailMaterial;
    bool initialized = false;
    Vector2 offset{0.0f, 0.0625f};
    float timePerFrame = 0.0625f;
    float sourceTimePerFrame = 0.0625f;
    float intensity = 1.0f;
    float intensityDelay = 1.0f;
    float sourceIntensityDelay = 1.0f;
};
