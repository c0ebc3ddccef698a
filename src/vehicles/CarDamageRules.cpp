// The rules by which a car loses health, apart from what follows from the loss.
#include <cmath>

#include "vehicles/CarScript.h"

namespace {
// The impact speed along the normal, turned into points: a head-on hit at 24 costs about one.
constexpr float collisionDamageFactor = 0.16667f * 2500.0f * 0.0001f;
}  // namespace

float CarScript::CollisionDamage(const Contact& aContact) {
    return std::abs(Dot(aContact.relativeVelocity, aContact.normal)) * collisionDamageFactor;
}

int CarScript::DamageStateFor(float aHealth, const std::array<float, 2>& aDamageSteps) {
    if (aHealth < aDamageSteps[0]) return 2;
    if (aHealth < aDamageSteps[1]) return 1;
    return 0;
}
