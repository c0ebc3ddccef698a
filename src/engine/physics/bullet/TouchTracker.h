#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Contact.h"

class btDispatcher;
class ColliderProxy;
class PhysicsWorld;

// Compares who touches whom with the step before, and tells the listeners. Everything is collected before the
// first of them runs, since a listener may change the world.
class TouchTracker {
public:
    void CollectContacts(btDispatcher& aDispatcher);
    void CollectOverlaps(PhysicsWorld& aWorld);
    void Announce();

private:
    enum class Change { Begin, Stay, End };

    struct Side {
        Handle<Collider> collider;
        Handle<RigidBody> body;
        Vector3 velocity;
    };

    struct Touch {
        std::pair<uint64_t, uint64_t> ids;  // the lower first, so the order of events is repeatable
        Side first, second;
        bool isOverlap = false;  // with a trigger
        bool resting = false;
        Vector3 point;
        Vector3 normal;  // towards the first
    };

    Touch& Add(const ColliderProxy& aFirst, const ColliderProxy& aSecond, Vector3 aNormal);
    static void Tell(const Touch& aTouch, Change aChange);
    static void Tell(const Side& aSide, const Side& anOther, const Touch& aTouch, Vector3 aNormal,
                     Change aChange);

    std::vector<Touch> now, before;
};
