#pragma once

#include "combat/damage/DamageData.h"

// The one road by which weapons deal damage. A target without an IDamageable on its own object takes none,
// and an empty record comes back. Inside an IDamageable, whose method hides this class, write
// ::Damage::Object.
class Damage {
public:
    using Types = DamageTypes;

    // Nothing is delivered without both a sender and a target.
    static DamageData Object(SceneObject* aSender, SceneObject* aTarget, float aDamage);
    static DamageData Object(DamageData aDamageData);
};
