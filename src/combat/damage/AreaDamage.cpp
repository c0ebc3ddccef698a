/*
 * Turns a blast into damage and then into pushes, each in its own pass over the colliders inside
 * maxDistance. The first two Create() forms only gather an AreaDamageData, from a type's entry in
 * the shared data, and end in the third, which does the work. Both passes scale by StrengthAt(),
 * but exclusions and the player's multiplier affect the damage alone.
 */
#include "combat/damage/AreaDamage.h"

#include "challenges/Challenges.h"
#include "combat/damage/Damage.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Data.h"
#include "foundation/Utils.h"
#include "services/RemoteConfigControl.h"

namespace {

// Blasts are drawn for the developers for this long.
constexpr float debugSeconds = 3.0f;
// A push is this share of the body's mass times the damage.
constexpr float pushPerMass = 0.16667f;

bool IsPlayerSide(const SceneObject& anObject) {
    return Contains(anObject.Name(), "Player");
}

float PlayerDamageMultiplier() {
    // Without a RemoteConfigControl the challenge's own multiplier counts alone.
    const float remote = RemoteConfigControl::instance ? RemoteConfigControl::instance->ai_damage : 1.0f;
    return Challenges::currentChallengeData.playerDamageMultiplier * remote;
}

bool IsExcluded(const AreaDamageData& aData, const SceneObject& anObject) {
    for (const Handle<SceneObject>& excluded : aData.exclude) {
        // Only the very same object is spared; its parents and children are not compared.
        if (excluded.Get() == &anObject) return true;
    }
    return false;
}

void LogPlayerMultiplier() {
    Log::Info("[AreaDamage] Create(). playerDamageMultiplier applied!");
}

}  // namespace

float AreaDamageData::StrengthAt(Vector3 aPoint) const {
    const float distance = Distance(position, aPoint);
    // With distances of 5 and 10, a point 7.5 away gets 0.5. When both distances are equal this
    // test also makes a hard edge: beyond it the division yields infinity, which is clamped to 0.
    if (distance <= minDistance) return 1.0f;
    return Clamp01(1.0f - (distance - minDistance) / (maxDistance - minDistance));
}

void AreaDamage::Create(Vector3 aPosition, SceneObject* aSender, const std::string& aType,
                        SceneObject* anExclude) {
    std::vector<Handle<SceneObject>> exclude;
    if (anExclude) exclude.emplace_back(anExclude);
    Create(aPosition, aSender, aType, std::move(exclude));
}

void AreaDamage::Create(Vector3 aPosition, SceneObject* aSender, const std::string& aType,
                        std::vector<Handle<SceneObject>> anExcludeList) {
    AreaDamageData data =
        Utils::ParseDictionaryToClass(Data::shared.At("AreaDamage").d().At(aType).d(), AreaDamageData{});
    // Place, sender and exclusions are not among the parsed FIELDS, so they are filled in here.
    data.position = aPosition;
    data.sender = aSender;
    data.exclude = std::move(anExcludeList);
    Create(data);
}

void AreaDamage::Create(const AreaDamageData& anAreaDamageData) {
    const AreaDamageData& data = anAreaDamageData;
    DebugLines::WireSphere(data.position, data.maxDistance, Color::red, debugSeconds);

    // Every hit is delivered before anything is pushed, and a death may take colliders away, so the push
    // asks the world again.
    for (const Handle<Collider>& collider : Physics::OverlapSphere(data.position, data.maxDistance)) {
        // A hit earlier in this loop may have destroyed this collider.
        if (!collider) continue;
        SceneObject& object = collider->Object();
        // The centre of the bounds counts, so a big collider that only reaches into the sphere can
        // get 0.
        float amount = data.StrengthAt(collider->WorldBounds().center) * data.damage;
        if (IsPlayerSide(object)) {
            amount *= PlayerDamageMultiplier();
            LogPlayerMultiplier();
        }
        // Damage::Object() delivers nothing without a sender, so such a blast only pushes.
        if (!IsExcluded(data, object)) Damage::Object(data.sender, &object, amount);
    }

    for (const Handle<Collider>& collider : Physics::OverlapSphere(data.position, data.maxDistance)) {
        if (!collider) continue;
        SceneObject& object = collider->Object();
        const float strength = data.StrengthAt(collider->WorldBounds().center);
        if (IsPlayerSide(object)) LogPlayerMultiplier();
        const Handle<RigidBody> body = object.Get<RigidBody>();
        if (!body || body->IsKinematic()) continue;
        // Mass cancels out in the resulting speed: at strength 0.5 and damage 10, light and heavy
        // bodies both gain about 0.83 along a level direction.
        const float push = body->Mass() * pushPerMass * strength * data.damage;
        const Vector3 direction = (object.Position() - data.position).Normalized();
        // The vertical part is doubled and made positive, so even a body below the blast is thrown
        // upwards.
        body->AddForce({direction.x * push, std::abs(direction.y * push * 2.0f), direction.z * push},
                       ForceMode::Impulse);
        // The level part of the direction is turned a quarter about the vertical, so the body
        // tumbles as it flies.
        body->AddTorque(Quaternion::AngleAxis(90.0f, Vector3::up) * direction * push, ForceMode::Impulse);
    }
}
