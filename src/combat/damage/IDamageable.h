#pragma once

#include "combat/damage/DamageData.h"
#include "engine/physics/Contact.h"

// What weapons can hurt: vehicles, deployed turrets and breakable scenery. It is implemented by a component
// on the very object that carries the collider, which hears of contacts as any ContactListener does.
class IDamageable : public ContactListener {
public:
    // True when this hit destroyed the target. The death, with all that follows from it, runs inside the
    // call.
    virtual bool Damage(const DamageData& aDamageData) = 0;
    virtual bool Die(const DamageData& aDamageData) = 0;

    bool Destroyed() const { return destroyed; }
    bool TaggedForDestruction() const { return taggedForDestruction; }

    bool destroyed = false;
    bool taggedForDestruction = false;

protected:
    ~IDamageable() = default;
};
