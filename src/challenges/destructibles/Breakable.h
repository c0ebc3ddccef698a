#pragma once

#include <optional>

#include "challenges/destructibles/DestructibleData.h"
#include "combat/damage/IDamageable.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Behaviour.h"

// What track scenery and the finale's targets share: health, and a death by explosion or into pieces.
class Breakable : public Behaviour, public IDamageable {
public:
    bool Damage(const DamageData& aDamageData) override;
    // False when the object stays in the scene.
    bool Die(const DamageData& aDamageData) override;
    virtual void DestroyDestructible() = 0;

    DestructibleData data;

protected:
    // Adds a body as the physics preset describes it.
    void AddBody();
    void AddMeshCollider();
    // Remembers a vehicle's contact. False for any other, and for every contact once the object is dead.
    bool KeepVehicleContact(const Contact& aContact);
    void DieOfContact();
    virtual void Explode() = 0;

    Handle<Collider> collider;
    Handle<RigidBody> rigidBody;

private:
    std::optional<Contact> collision;  // the pieces fly away from it
};
