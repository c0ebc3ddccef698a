/*
 * Draws a shot as a model stretched from its start to its end, deals its damage during Initialize
 * and leaves Step only the shrinking. Neither Initialize here calls the base's, so each fills the
 * record and sets the layer itself. Stretch has to come before the damage and the ray, because it
 * settles the end position and the length they use.
 */
#include "combat/projectiles/TracerProjectiles.h"

#include <cmath>

#include "challenges/destructibles/DestructibleData.h"
#include "combat/damage/AreaDamage.h"
#include "combat/damage/Damage.h"
#include "combat/effects/Impacts.h"
#include "combat/projectiles/Projectiles.h"
#include "engine/base/Enums.h"

namespace {

constexpr float missLength = 100.0f;
constexpr float shortest = 0.001f;

}  // namespace

void TracerScript::Stretch(Vector3 aLookAt) {
    if (!data.target) data.endPosition = data.startPosition + data.direction * missLength;
    Object().SetPosition(data.endPosition);
    Object().LookAt(aLookAt);
    length = Distance(data.startPosition, data.endPosition);
    Object().SetLocalScale({1.0f, 1.0f, length});
}

float TracerScript::KeptPerFrame() const {
    // Two to the power of minus twice the time scale: 0.25 at normal speed, 0.5 at half speed and
    // 1 when time stands still.
    return std::pow(2.0f, -2.0f * Time::Scale());
}

void TracerScript::Step() {
    // The floor ends a decay that would otherwise only near zero, and makes the equality test
    // below exact. A length of 100 at a quarter a frame gets there in nine frames.
    length = std::max(length * KeptPerFrame(), shortest);
    Object().SetLocalScale({1.0f, 1.0f, length});
    if (length == shortest) DestroyProjectile();
}

void BulletStreakScript::Initialize(const ProjectileData& aProjectileData) {
    data = aProjectileData;
    Object().SetLayer(Projectiles::projectileLayer);
    if (!data.target) data.endPosition = data.startPosition + data.direction * 100.0f;
    // The object stands on the end itself, so it needs a point beyond the end to look at.
    Stretch(data.endPosition + data.direction * 10.0f);
    if (data.target) Damage::Object(data.sender, data.target, data.damage);

    // One unit past the end, so that a surface lying right at the end is still met. The target's
    // damage above does not depend on this ray.
    rayCastHit = Physics::RayCast(Ray(data.startPosition, data.direction), length + 1.0f, layerMask);
    hitResult = static_cast<bool>(rayCastHit);
    if (!hitResult) return;
    hitObject = rayCastHit.object;
    hitData = Projectiles::RayCastHitToHitData(rayCastHit);
    hitData.EvaluateDestructible();
    Impacts::Create(std::string(EnumName(hitData.destructibleType)) + "BulletImpact", hitData);
    if (data.areaDamage != "None") {
        AreaDamage::Create(rayCastHit.point, data.sender, data.areaDamage, data.target.Get());
    }
    if (data.explosion != "None") Explode();
}

void RoofTurretFlakShellScript::Initialize(const ProjectileData& aProjectileData) {
    data = aProjectileData;
    Object().SetLayer(Projectiles::projectileLayer);
    Stretch(data.startPosition + data.direction * 10.0f);
    if (data.target) Damage::Object(data.sender, data.target, data.damage);
    DoDamage(data.endPosition, data.target);
}

void RoofTurretFlakShellScript::DoDamage(Vector3 aPosition, SceneObject* aTarget) {
    destroyed = true;
    DealDamage(aPosition, aTarget);
    if (data.explosion != "None") ProjectileScript::Explode();
}
