/*
 * Runs Bullet's simulation and answers ray, box and overlap queries on the colliders. Update takes
 * in the changes that were noted since the last call. Step does so, lets the bodies prepare,
 * simulates, collects contacts and trigger overlaps, and only then announces them. Ray and box
 * queries walk one tree per layer and leave the exact test to the visitor; they do not call Update
 * themselves, so changes still waiting in the notes are not in their answers.
 */
#include "engine/physics/bullet/PhysicsWorld.h"

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ContactPoints.h"
#include "engine/physics/bullet/MeshContacts.h"

namespace {

// The pools only spare allocations; Bullet's default of 4096 each would hold five megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

struct RayWalk {
    // A slab test: the ray is in the box from the last side it enters to the first it leaves. For
    // a box from 2 to 4 ahead, enter is 2 and exit 4; once a visitor has cut length to 1.5, exit
    // is 1.5 and the box is skipped.
    bool Crosses(const btDbvtVolume& aBox) const {
        const btVector3 low = (aBox.Mins() - origin) * inverseDirection;
        const btVector3 high = (aBox.Maxs() - origin) * inverseDirection;
        float enter = 0.0f;
        float exit = length;
        for (int axis = 0; axis < 3; ++axis) {
            enter = std::max(enter, std::min(low[axis], high[axis]));
            exit = std::min(exit, std::max(low[axis], high[axis]));
        }
        return enter <= exit;
    }

    void Visit(const btDbvtNode& aNode) const {
        if (!Crosses(aNode.volume)) return;
        if (aNode.isinternal()) {
            Visit(*aNode.childs[0]);
            Visit(*aNode.childs[1]);
        } else {
            visitor(*static_cast<ColliderProxy*>(aNode.data));
        }
    }

    btVector3 origin;
    btVector3 inverseDirection;
    // Refers to the caller's length, so a visitor that shortens it prunes the rest of the walk at
    // once.
    const float& length;
    FunctionRef<void(const ColliderProxy&)> visitor;
};

// A leaf's volume only admits a collider; its own box, tested at the leaf, decides.
void VisitBox(const btDbvtNode& aNode, const btDbvtVolume& aBox, FunctionRef<void(ColliderProxy&)> aVisitor) {
    if (!Intersect(aNode.volume, aBox)) return;
    if (aNode.isinternal()) {
        VisitBox(*aNode.childs[0], aBox, aVisitor);
        VisitBox(*aNode.childs[1], aBox, aVisitor);
    } else if (auto& proxy = *static_cast<ColliderProxy*>(aNode.data); Intersect(proxy.box, aBox)) {
        aVisitor(proxy);
    }
}

// Bullet pairs whole objects, and one object may carry several colliders, so a single interacting
// pair lets the two meet.
bool Interact(const btCollisionObject& aFirst, const btCollisionObject& aSecond) {
    for (const ColliderProxy* first : SolidOf(aFirst).colliders) {
        for (const ColliderProxy* second : SolidOf(aSecond).colliders) {
            if (first->Interacts(*second)) return true;
        }
    }
    return false;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld& world = *new PhysicsWorld;
    return world;
}

PhysicsWorld::PhysicsWorld() : configuration(SmallPools()) {
    constexpr float slowestBounce = 2.0f;
    // Seconds that a body stays below the resting speed and spin before it sleeps. Bullet waits two, and the
    // caltrops and mines that the cars drop then lie in the contact search for most of their time on the
    // road.
    constexpr float restingTime = 0.5f;
    gDeactivationTime = restingTime;
    layerMatrix.fill(allLayers);
    // Bullet then refreshes the boxes of active objects only, so an object moved while inactive
    // needs its box updated separately.
    simulation.setForceUpdateAllAabbs(false);
    simulation.getSolverInfo().m_restitutionVelocityThreshold = slowestBounce;
    simulation.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;  // parting an overlap adds no speed
    gContactAddedCallback = PrepareContactPoint;
    SieveMeshContacts(dispatcher);
}

bool PhysicsWorld::Dispatcher::needsCollision(const btCollisionObject* aFirst,
                                              const btCollisionObject* aSecond) {
    // Bullet's own test is not called, so only the colliders' rules decide, and two sleeping
    // objects are left alone.
    return (aFirst->isActive() || aSecond->isActive()) && Interact(*aFirst, *aSecond);
}

// Colliders come first, because they tell their bodies what has changed.
void PhysicsWorld::TakeNotes() {
    for (Collider* collider : notedColliders) {
        if (collider) collider->Proxy().Update();
    }
    notedColliders.clear();
    for (RigidBody* body : notedBodies) {
        if (body) body->Proxy().Update();
    }
    notedBodies.clear();
}

void PhysicsWorld::Step(float aStep) {
    Update();
    for (BodyProxy* body : bodies) body->BeforeStep(aStep);
    // Zero substeps makes Bullet advance by exactly aStep, with no remainder carried over.
    simulation.stepSimulation(aStep, 0);
    for (BodyProxy* body : bodies) body->AfterStep();
    touches.CollectContacts(dispatcher);
    ShowPoses(1.0f);
    // Overlaps are searched in the query trees, so whatever was noted while showing the poses has
    // to be taken in first.
    Update();
    touches.CollectOverlaps(*this);
    touches.Announce();
}

void PhysicsWorld::ShowPoses(float aBlend) {
    Update();
    for (BodyProxy* body : bodies) body->ShowPose(aBlend);
}

// Compares broadphase boxes, so bodies that are merely close by wake too. The object must already
// have a broadphase handle.
void PhysicsWorld::WakeAround(const btCollisionObject& anObject, bool anAlsoDrowsy) {
    const btBroadphaseProxy& around = *anObject.getBroadphaseHandle();
    for (BodyProxy* body : bodies) {
        if (!body->IsFree() || (body->rigid.isActive() && !anAlsoDrowsy)) continue;
        const btBroadphaseProxy& sleeper = *body->rigid.getBroadphaseHandle();
        if (TestAabbAgainstAabb2(around.m_aabbMin, around.m_aabbMax, sleeper.m_aabbMin, sleeper.m_aabbMax))
            body->Wake();
    }
}

void PhysicsWorld::AlongRay(const Ray& aRay, float& aLength, LayerMask someLayers,
                            FunctionRef<void(const ColliderProxy&)> aVisitor) const {
    if (aRay.direction == Vector3::zero) return;
    const auto inverse = [&](int anAxis) {
        // On an axis along which the ray does not move, a huge number puts the box's two sides far
        // behind and far ahead if the origin is between them, and both the same way if it is not.
        // Infinity would not do, since its product with zero is not a number.
        return aRay.direction[anAxis] != 0.0f ? 1.0f / aRay.direction[anAxis] : BT_LARGE_FLOAT;
    };
    const RayWalk walk{ToBullet(aRay.origin), {inverse(0), inverse(1), inverse(2)}, aLength, aVisitor};
    for (int layer = 0; layer < layerCount; ++layer) {
        if ((someLayers & MaskOf(layer)) && queryTrees[layer].m_root) walk.Visit(*queryTrees[layer].m_root);
    }
}

RayHit PhysicsWorld::Nearest(const Ray& aRay, float aLength, LayerMask someLayers, Filter aFilter) const {
    RayHit nearest;
    AlongRay(aRay, aLength, someLayers, [&](const ColliderProxy& aProxy) {
        if (!aFilter(aProxy)) return;
        // Shortening the length makes each later hit a nearer one, so nearest is overwritten
        // without a comparison. After a hit at 12, boxes that begin beyond 12 are passed over.
        if (const RayHit hit = aProxy.RayCast(aRay, aLength)) {
            nearest = hit;
            aLength = hit.distance;
        }
    });
    return nearest;
}

void PhysicsWorld::InBox(const btDbvtVolume& aBox, LayerMask someLayers,
                         FunctionRef<void(ColliderProxy&)> aVisitor) const {
    for (int layer = 0; layer < layerCount; ++layer) {
        if ((someLayers & MaskOf(layer)) && queryTrees[layer].m_root)
            VisitBox(*queryTrees[layer].m_root, aBox, aVisitor);
    }
}

std::optional<PhysicsWorld::Overlap> PhysicsWorld::Overlapping(btCollisionObject& aFirst,
                                                               btCollisionObject& aSecond) {
    struct Deepest final : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& aPoint, const btCollisionObjectWrapper* aSideA, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            const float depth = -aPoint.getDistance();
            if (depth >= 0.0f && (!overlap || depth > overlap->depth)) {
                // Bullet may hand over the pair in either order, and its normal points from B
                // towards A; the sign makes it lead out of aSecond.
                const float side = aSideA->getCollisionObject() == first ? 1.0f : -1.0f;
                overlap = Overlap{FromBullet(aPoint.m_positionWorldOnB),
                                  FromBullet(aPoint.m_normalWorldOnB) * side, depth};
            }
            return 0.0f;
        }
        const btCollisionObject* first = nullptr;
        std::optional<Overlap> overlap;
    } deepest;
    deepest.first = &aFirst;
    simulation.contactPairTest(&aFirst, &aSecond, deepest);
    return deepest.overlap;
}
