/*
 * Builds a projectile from its entry in the shared data, a pooled object and a script component
 * found by name, and works out launch directions, angles and velocities. AddProjectile fills the
 * record, lets the component's Initialize place and start it, and only then puts it on the list.
 * That list holds handles which can go empty, so a reader must test each one. Initialize has to
 * run before launches to give them their parent object, and Reset undoes it.
 */
#include "combat/projectiles/Projectiles.h"

#include <cmath>

#include "combat/projectiles/ProjectileScript.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/Data.h"
#include "foundation/Pools.h"
#include "foundation/Utils.h"

void Projectiles::Initialize() {
    allProjectiles.clear();
    parentObject = Utils::FindOrCreate("_Projectiles");
    initialized = true;
}

// Does nothing before Initialize or on a second call, because the flag is down by then.
void Projectiles::Reset() {
    if (!initialized) return;
    allProjectiles.clear();
    if (parentObject) parentObject->Destroy();
    parentObject = nullptr;
    initialized = false;
}

Handle<ProjectileScript> Projectiles::AddProjectile(const std::string& aType, Vector3 aPosition,
                                                    Vector3 aDirection, const HitData& aHitData,
                                                    SceneObject* aTarget, SceneObject* aSender) {
    const DicEntry* entry = Data::shared.At("Projectiles").d().Find(aType);
    if (!entry) {
        Log::Error("[Projectiles] AddProjectile(). No projectileData found. Projectile was {}", aType);
        return nullptr;
    }
    ProjectileData data = Utils::ParseDictionaryToClass(entry->d(), aType, ProjectileData{});
    data.startPosition = aPosition;
    // Without a hit, the end is where a straight flight would be when its life runs out: speed 50
    // and a life of 2 give a point 100 ahead, if the direction has unit length.
    data.endPosition =
        aHitData.result ? aHitData.position : aPosition + aDirection * data.speed * data.lifeTime;
    data.direction = aDirection;
    data.sourceLifeTime = data.lifeTime;
    data.sourceStrength = data.strength;
    data.target = aTarget ? aTarget : aHitData.gameObject.Get();
    data.sender = aSender;

    const Handle<SceneObject> object =
        Pools::GetObjectFromPool("Projectiles/", data.prefab + "_Prefab", true);
    if (!object) {
        Log::Error("[Projectiles] AddProjectile(). No object for {}", data.prefab);
        return nullptr;
    }
    // An entry whose script is "None" takes its class from its own key, so the key BulletStreak
    // leads to BulletStreakScript.
    const std::string kind = (data.script != "None" ? data.script : aType) + "Script";
    const ComponentClass* type = Utils::GetType(kind);
    const Handle<ProjectileScript> projectile = type ? type->AddTo(*object).As<ProjectileScript>() : nullptr;
    if (!projectile) {
        Log::Error("[Projectiles] AddProjectile(). {} is no projectile kind.", kind);
        // The object has already left the pool, so this failure has to hand it back.
        Pools::ReturnObjectToPool(data.prefab + "_Prefab", object);
        return nullptr;
    }
    // Some kinds strike within Initialize, as the tracers do, so the record must be complete
    // before this call.
    projectile->Initialize(data);
    object->SetParent(parentObject);
    allProjectiles.push_back(projectile);
    return projectile;
}

HitData Projectiles::RayCastHitToHitData(const RayHit& aHit) {
    HitData hitData;
    if (!aHit) return hitData;
    hitData.result = true;
    hitData.gameObject = aHit.object;
    hitData.position = aHit.point;
    hitData.normal = aHit.normal;
    hitData.distance = aHit.distance;
    return hitData;
}

Vector3 Projectiles::CalculateBallisticVelocity(Vector3 anEndPosition, const SceneObject& aSource,
                                                float anAngle) {
    const Vector3 source = aSource.Position();
    const Vector3 horizontal{anEndPosition.x - source.x, 0.0f, anEndPosition.z - source.z};
    const float distance = horizontal.Length();
    const float gravity = Physics::Gravity().Length();
    const float slope = std::tan(ToRadians(anAngle));
    // Solves the parabola for the horizontal speed. Over 20 units of level ground at 45 degrees
    // with gravity 10, the denominator is 20 and the speed 10, and the upward part is 10 too. The
    // floor of 1 keeps the root real when the end lies too high for the angle.
    const float denominator = std::max(1.0f, (source.y - anEndPosition.y) + distance * slope);
    const float speed = std::sqrt(0.5f * gravity * distance * distance / denominator);
    float yaw = horizontal.Length() < 1e-15f ? 0.0f : Angle(Vector3::forward, horizontal);
    // The angle itself has no side, so the sign comes from x.
    if (anEndPosition.x <= source.x) yaw = -yaw;
    return Quaternion::AngleAxis(yaw, Vector3::up) * Vector3{0.0f, speed * slope, speed};
}

Vector3 Projectiles::SpreadDirection(Vector3 aDirection, float aVariance) {
    Vector3 random;
    // A draw that all but equals the direction or its opposite is repeated, since its cross
    // product would vanish and give no offset.
    do {
        random = Random::InsideUnitSphere();
    } while ((random - aDirection).LengthSquared() < 1e-10f ||
             (random + aDirection).LengthSquared() < 1e-10f);
    // A variance of 0 still spreads, with a fixed factor of 0.5.
    const float spread = Random::Float(0.5f, aVariance + 0.5f);
    Vector3 offset = Cross(aDirection, random) * spread;
    offset.y *= 0.3f;
    return aDirection + offset;
}

float Projectiles::GetAngleOfReach(Vector3 aSource, Vector3 aTarget, float aSpeed) {
    // Half the arcsine of distance times gravity over speed squared. Gravity's y is negative,
    // hence the negative angle: distance 10, gravity -10 and speed 10 give -45. Beyond that
    // distance the arcsine is not a number, which becomes 0.
    const float angle =
        ToDegrees(0.5f * std::asin(Distance(aSource, aTarget) * Physics::Gravity().y / (aSpeed * aSpeed)));
    return std::isnan(angle) ? 0.0f : angle;
}

float Projectiles::GetLobAngle(Vector3 aSource, Vector3 aTarget, float aSpeed) {
    const float g = Physics::Gravity().y;
    const float d = Distance(aSource, aTarget);
    const float v2 = aSpeed * aSpeed;
    // Adding the root picks the steeper of the two arcs. From height 0, with distance 10, gravity
    // -10 and a squared speed of 200, this gives about -75, where GetAngleOfReach gives -15.
    const float angle =
        ToDegrees(std::atan((v2 + std::sqrt(v2 * v2 - g * (2.0f * aSource.y * v2 + d * d * g))) / (d * g)));
    return std::isnan(angle) ? 0.0f : angle;
}

void Projectiles::FreeCameraSetup(bool aState) {
    for (const Handle<ProjectileScript>& projectile : allProjectiles) {
        if (!projectile) continue;
        SceneObject& object = projectile->Object();
        const Handle<MeshCollider> collider = object.Get<MeshCollider>();
        if (aState && !collider) {
            const Handle<MeshCollider> added = object.Add<MeshCollider>();
            added->SetConvex(true);
            added->SetTrigger(true);
        } else if (!aState && collider) {
            collider->Destroy();
        }
    }
}
