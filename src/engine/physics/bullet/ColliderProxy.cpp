/*
 * Keeps a collider's shape current in Bullet and in the per-layer query trees. Notes of entry,
 * movement or change put the collider on the world's list, and Update does the work later: Rebuild
 * replaces the shape if it must, then Place sets it at the object's pose. A solid collider is
 * adopted by the nearest running body at or above it, or else enters the simulation as its own
 * probe, while a trigger is only listed.
 */
#include "engine/physics/bullet/ColliderProxy.h"

#include <algorithm>

#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace {

// A box in the query tree is this much too large, so that small moves need no change to the tree.
constexpr float treeSlack = 1.5f;

// Rounding in a turning hierarchy must not count as a change.
constexpr float scaleTolerance = 1e-3f;
constexpr float placeTolerance = 5e-3f;

// Keeps each factor's sign but holds its size to at least 0.0001, so that no axis collapses:
// -0.00002 becomes -0.0001.
Vector3 UsableScale(const SceneObject& anObject) {
    constexpr float least = 1e-4f;
    Vector3 scale = anObject.WorldScale();
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = Sign(scale[axis]) * std::max(least, std::abs(scale[axis]));
    return scale;
}

Handle<RigidBody> BodyAbove(SceneObject* anObject) {
    for (; anObject; anObject = anObject->Parent()) {
        if (const auto body = anObject->Get<RigidBody>(); body && body->IsRunning()) return body;
    }
    return nullptr;
}

// Adds the distance to the change in two basis rows; the third row follows from those two. A shift
// of 0.004 with 0.001 in each row makes 0.006, which counts.
bool Differ(const btTransform& aLeft, const btTransform& aRight) {
    const btMatrix3x3 turn = aLeft.getBasis() - aRight.getBasis();
    return aLeft.getOrigin().distance(aRight.getOrigin()) + turn[0].length() + turn[1].length() >
           placeTolerance;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& aCollider) : collider(aCollider) {
    probe.setUserPointer(&alone);
}

void ColliderProxy::Enter() {
    // The id comes first, since NoteMoved ignores a collider whose id is 0.
    id = ++PhysicsWorld::Get().lastColliderId;
    NoteChanged();
}

void ColliderProxy::Leave() {
    Withdraw();
    id = 0;
    ignored.clear();
}

void ColliderProxy::NoteMoved() {
    if (id != 0 && !std::exchange(noted, true)) PhysicsWorld::Get().notedColliders.emplace_back(collider);
}

void ColliderProxy::NoteChanged() {
    changed = true;
    NoteMoved();
}

// Bullet's contact points keep the friction and bounce that they were made with, so the pairs are made
// afresh, and whatever rests on the collider is woken to feel the change.
void ColliderProxy::RefreshContacts() {
    if (id == 0 || collider.IsTrigger()) return;
    btCollisionObject& object = body ? static_cast<btCollisionObject&>(body->Proxy().rigid) : probe;
    if (!object.getBroadphaseHandle()) return;
    btDiscreteDynamicsWorld& simulation = PhysicsWorld::Get().simulation;
    simulation.getPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), simulation.getDispatcher());
    // A body at rest gains less speed in a step than the sleeping threshold, so it must be given time.
    PhysicsWorld::Get().WakeAround(object, true);
    if (body) body->Proxy().Wake();
}

void ColliderProxy::Update() {
    noted = false;
    if (id == 0) return;
    // The stored scale is the one last built with, so slow drift adds up until it counts. At (1,
    // 1, 1) the limit is about 0.0017.
    if (changed || Distance(UsableScale(collider.Object()), scale) > scaleTolerance * scale.Length())
        Rebuild();
    if (shape) Place();
}

void ColliderProxy::Withdraw() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // The leaf lies in the tree of the layer it was built with, so this must run before layer
    // changes.
    if (leaf) world.queryTrees[layer].remove(std::exchange(leaf, nullptr));
    if (probe.getBroadphaseHandle()) {
        world.WakeAround(probe);
        world.simulation.removeCollisionObject(&probe);
    }
    if (body) body->Proxy().Release(*this);
    std::erase(world.triggers, this);
    body = nullptr;
    shape = nullptr;
}

void ColliderProxy::Rebuild() {
    Withdraw();
    changed = false;
    SceneObject& object = collider.Object();
    scale = UsableScale(object);
    layer = object.Layer();
    body = BodyAbove(&object);
    shape = collider.BuildShape(scale, collider.IsTrigger() || (body && !body->IsKinematic()));
    if (!shape) return;

    // ColliderIndex finds the collider of a contact point by this pointer.
    shape->Solid().setUserPointer(this);
    probe.setCollisionShape(&shape->Solid());
    if (collider.IsTrigger()) {
        PhysicsWorld::Get().triggers.push_back(this);
    } else if (body) {
        body->Proxy().Adopt(*this);
    }
}

void ColliderProxy::Place() {
    PhysicsWorld& world = PhysicsWorld::Get();
    const SceneObject& object = collider.Object();
    const btTransform pose = ToBullet(object.TransformPoint(collider.ShapeCenter()), object.Rotation());
    probe.setWorldTransform(pose);
    shape->Solid().getAabb(pose, box.tMins(), box.tMaxs());
    if (collider.IsTrigger()) return;
    // The tree's update widens the volume it is given, so a copy keeps box exact for RayCast. A
    // new leaf starts exact and gains the slack when the box first leaves it.
    btDbvtVolume roomy = box;
    if (leaf) {
        world.queryTrees[layer].update(leaf, roomy, treeSlack);
    } else {
        leaf = world.queryTrees[layer].insert(roomy, this);
    }

    if (body) {
        const SceneObject& carrier = body->Object();
        const btTransform place = &carrier == &object
                                      ? ToBullet(Scale(collider.ShapeCenter(), scale), Quaternion::identity)
                                      : ToBullet(carrier.Position(), carrier.Rotation()).inverseTimes(pose);
        // Moving the whole body leaves this place as it was, so only a shift within the body is
        // passed on.
        if (Differ(place, placeInBody)) {
            placeInBody = place;
            body->Proxy().NoteChanged();
        }
    } else if (probe.getBroadphaseHandle()) {
        world.simulation.updateSingleAabb(&probe);
        world.WakeAround(probe);
    } else {
        probe.forceActivationState(ISLAND_SLEEPING);
        world.simulation.addCollisionObject(&probe, PhysicsWorld::fixedGroup, PhysicsWorld::freeGroup);
    }
}

RayHit ColliderProxy::RayCast(const Ray& aRay, float aLength) const {
    if (!shape || aRay.direction == Vector3::zero) return {};
    const btVector3 origin = ToBullet(aRay.origin);
    // Nothing in the box lies beyond its centre by more than the half diagonal, so an endless ray
    // gets a finite reach: 10 from a unit cube's centre, about 10 + 0.87 + 1 = 11.87.
    const float reach = std::min(aLength, origin.distance(box.Center()) + box.Extents().length() + 1.0f);
    const btTransform& pose = probe.getWorldTransform();
    // A vector times the basis is turned by its inverse, which brings the direction into the
    // shape's frame.
    const auto hit = shape->RayCast(FromBullet(pose.invXform(origin)),
                                    FromBullet(ToBullet(aRay.direction) * pose.getBasis()), reach);
    if (!hit) return {};
    return {aRay.PointAt(hit->distance),
            FromBullet(pose.getBasis() * ToBullet(hit->normal)),
            hit->distance,
            collider,
            collider.Object(),
            body};
}

bool ColliderProxy::Interacts(const ColliderProxy& anOther) const {
    const auto ignores = [](const ColliderProxy& aProxy, uint64_t anId) {
        return std::ranges::count(aProxy.ignored, anId) > 0;
    };
    // Either side's list is enough to part the pair, but only this layer's row of the matrix is
    // read, so both orders agree only while the matrix is symmetric.
    return (PhysicsWorld::Get().layerMatrix[layer] & MaskOf(anOther.layer)) && !ignores(*this, anOther.id) &&
           !ignores(anOther, id);
}
