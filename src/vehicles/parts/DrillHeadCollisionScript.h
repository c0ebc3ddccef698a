#pragma once

#include "combat/damage/IDamageable.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Behaviour.h"

class AudioSource;
class MeshCollider;
class RigidBody;
class VehicleScript;

// The drill vehicle's spinning head. It has a collider of its own that its vehicle ignores, and every
// contact bumps and, going forwards, damages whatever can take damage.
class DrillHeadCollisionScript final : public Behaviour, public ContactListener {
public:
    void Initialize(VehicleScript& aVehicleScript);

    // What one contact deals: never negative, so a drill in reverse does not heal.
    static float ContactDamage(float aSpeedPerc) { return aSpeedPerc > 0.0f ? aSpeedPerc * 200.0f : 0.0f; }

    Handle<SceneObject> hitObject;
    Handle<MeshCollider> meshCollider;
    Handle<RigidBody> rigidBody;
    Handle<AudioSource> bump;
    Handle<VehicleScript> vehicleScript;
    float speed = 45.0f;
    float rotation = 0.0f;  // degrees of spin so far

private:
    int Order() const override { return HookOrder::vehicles; }
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& aContact) override;
    void KeepClearOfOwnCar();

    Vector3 localPosition;
    Quaternion localRotation;
};
