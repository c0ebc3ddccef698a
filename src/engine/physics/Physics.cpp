/*
 * Answers rays and overlaps, and sets gravity and the rules of which colliders meet. Queries go
 * through UpToDateWorld, so pending changes are worked off first; a coarse search then offers
 * candidates for an exact test. An ignored pair is kept as an id on one of its two proxies, a
 * layer pair as bits in layerMatrix.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace {

PhysicsWorld& UpToDateWorld() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Update();
    return world;
}

}  // namespace

RayHit Physics::RayCast(const Ray& aRay, float aLength, LayerMask aLayers) {
    return UpToDateWorld().Nearest(aRay, aLength, aLayers, [](const ColliderProxy&) { return true; });
}

RayHit Physics::LineCast(Vector3 aFrom, Vector3 aTo, LayerMask aLayers) {
    return RayCast({aFrom, aTo - aFrom}, Distance(aFrom, aTo), aLayers);
}

std::vector<RayHit> Physics::RayCastAll(const Ray& aRay, float aLength, LayerMask aLayers) {
    std::vector<RayHit> hits;
    UpToDateWorld().AlongRay(aRay, aLength, aLayers, [&](const ColliderProxy& aProxy) {
        if (const RayHit hit = aProxy.RayCast(aRay, aLength)) hits.push_back(hit);
    });
    // Stable, so hits at equal distance stay in the order in which they were found.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vector3 aCenter, float aRadius, LayerMask aLayers) {
    PhysicsWorld& world = UpToDateWorld();
    btSphereShape sphere(std::max(aRadius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBullet(aCenter, Quaternion::identity));

    std::vector<Handle<Collider>> found;
    world.InBox(btDbvtVolume::FromCR(ToBullet(aCenter), aRadius), aLayers, [&](ColliderProxy& aProxy) {
        // Bullet is slow and unsure about a shape that lies deep inside another.
        const bool enclosed =
            aProxy.box.Center().distance(ToBullet(aCenter)) + aProxy.box.Extents().length() <= aRadius;
        // The distance to the box's centre plus half its diagonal reaches its farthest corner.
        // With the centre 4 away and extents (1, 2, 2) that is 4 + 3 = 7, so a radius of 8 takes
        // the collider without the exact test.
        if (enclosed || world.Overlapping(probe, aProxy.probe)) found.emplace_back(aProxy.collider);
    });
    // Sorting by id makes the order independent of how the search walked the world.
    std::ranges::sort(found, {}, [](const Handle<Collider>& aCollider) { return aCollider->Proxy().id; });
    return found;
}

Vector3 Physics::Gravity() {
    return PhysicsWorld::Get().gravity;
}

void Physics::SetGravity(Vector3 aGravity) {
    // Bodies add this value themselves in BodyProxy::BeforeStep, so it counts from the next step.
    PhysicsWorld::Get().gravity = aGravity;
}

void Physics::IgnoreCollision(Collider& aFirst, Collider& aSecond, bool anIgnored) {
    ColliderProxy& first = aFirst.Proxy();
    ColliderProxy& second = aSecond.Proxy();
    if (first.id == 0 || second.id == 0) return;
    // The younger one keeps the note: a shot comes and goes, while its sender would collect them for good.
    ColliderProxy& younger = first.id > second.id ? first : second;
    const uint64_t older = std::min(first.id, second.id);
    // Erasing first keeps a repeated call from storing the id twice, and is all that lifting the
    // rule takes.
    std::erase(younger.ignored, older);
    if (anIgnored) younger.ignored.push_back(older);
    younger.NoteChanged();  // drops the contacts that it already has
}

bool Physics::IsCollisionIgnored(const Collider& aFirst, const Collider& aSecond) {
    const ColliderProxy& first = aFirst.Proxy();
    const ColliderProxy& second = aSecond.Proxy();
    if (first.id == 0 || second.id == 0) return false;
    // Must pick the same side as IgnoreCollision, since the other proxy knows nothing of the pair.
    const ColliderProxy& younger = first.id > second.id ? first : second;
    return std::ranges::count(younger.ignored, std::min(first.id, second.id)) > 0;
}

void Physics::SetLayersCollide(int aFirst, int aSecond, bool aCollide) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Read before the loop overwrites it.
    const bool collided = (world.layerMatrix.at(aFirst) & MaskOf(aSecond)) != 0;
    // Both rows are written, which keeps the matrix symmetric.
    for (const auto& [layer, other] : {std::pair(aFirst, aSecond), std::pair(aSecond, aFirst)}) {
        LayerMask& mask = world.layerMatrix.at(layer);
        mask = aCollide ? mask | MaskOf(other) : mask & ~MaskOf(other);
    }
    // Only a pair that is newly allowed needs bodies woken.
    if (!aCollide || collided) return;
    // Bullet looks at no pair of which neither side is awake, so a body that fell asleep inside something it
    // could not meet would stay there.
    world.Update();
    for (BodyProxy* body : world.bodies) {
        if (std::ranges::any_of(body->solid.colliders, [&](const ColliderProxy* aCollider) {
                return aCollider->layer == aFirst || aCollider->layer == aSecond;
            }))
            body->Wake();
    }
}
