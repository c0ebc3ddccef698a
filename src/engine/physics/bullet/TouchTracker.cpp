/*
 * Turns each step's contacts and trigger overlaps into calls on the listeners of both sides.
 * CollectContacts and CollectOverlaps fill the list of current touches through Add, which keeps it
 * sorted by the pair of collider ids. Announce then compares it with the previous step's list by
 * binary search and swaps the two, so it must follow both, once a step. A listener must not start
 * another step, as that would change the lists being walked.
 */
#include "engine/physics/bullet/TouchTracker.h"

#include <algorithm>

#include "engine/physics/CharacterController.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ContactPoints.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float touchingGap = 0.02f;

const btManifoldPoint* FirstTouching(const btPersistentManifold& aManifold) {
    for (int i = 0; i < aManifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = aManifold.getContactPoint(i);
        // Bullet keeps points while surfaces are slightly apart, so one counts only if its gap is
        // under 0.02 or the solver has pushed at it.
        if (point.getDistance() < touchingGap || point.getAppliedImpulse() > 0.0f) return &point;
    }
    return nullptr;
}

bool Travels(const ColliderProxy& aProxy) {
    return aProxy.body || typeid(aProxy.collider) == typeid(CharacterController);
}

template <class Listener>
void TellListeners(Collider& aCollider, RigidBody* aBody, FunctionRef<void(Listener&)> aCall) {
    const auto tell = [&](Component& aComponent) {
        auto* listener = dynamic_cast<Listener*>(&aComponent);
        // Activity is asked just before each call, since an earlier listener may have switched the
        // object off.
        if (listener && aComponent.Object().IsActive()) Guarded(aComponent, [&] { aCall(*listener); });
    };
    aCollider.Object().ForEachComponent(tell);
    if (aBody && &aBody->Object() != &aCollider.Object()) aBody->Object().ForEachComponent(tell);
}

}  // namespace

TouchTracker::Touch& TouchTracker::Add(const ColliderProxy& aFirst, const ColliderProxy& aSecond,
                                       Vector3 aNormal) {
    // Ids 7 and 3 are kept as (3, 7) with the normal turned round, so both orders find the same
    // entry.
    if (aFirst.id > aSecond.id) return Add(aSecond, aFirst, -aNormal);
    const auto sideOf = [](const ColliderProxy& aProxy) {
        return Side{aProxy.collider, aProxy.body,
                    aProxy.body ? aProxy.body->Proxy().velocityBeforeSolver : Vector3::zero};
    };
    const std::pair ids(aFirst.id, aSecond.id);
    const auto place = std::ranges::lower_bound(now, ids, {}, &Touch::ids);
    if (place != now.end() && place->ids == ids) return *place;
    // The reference holds only until the next insertion, which may move the vector's items.
    return *now.insert(place,
                       {.ids = ids, .first = sideOf(aFirst), .second = sideOf(aSecond), .normal = aNormal});
}

void TouchTracker::CollectContacts(btDispatcher& aDispatcher) {
    for (int i = 0; i < aDispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *aDispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* point = FirstTouching(manifold);
        if (!point) continue;
        // The point's part ids serve as indices into the two objects' collider lists, so they must
        // have been set that way when the point was made.
        Touch& touch = Add(*SolidOf(*manifold.getBody0()).colliders[point->m_partId0],
                           *SolidOf(*manifold.getBody1()).colliders[point->m_partId1],
                           FromBullet(point->m_normalWorldOnB));
        touch.point = FromBullet(point->m_positionWorldOnB);
        // A touch between sleeping objects stays listed, so it does not count as ended, but it
        // gives no stay calls.
        touch.resting = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
    }
}

void TouchTracker::CollectOverlaps(PhysicsWorld& aWorld) {
    for (ColliderProxy* trigger : aWorld.triggers) {
        aWorld.InBox(trigger->box, aWorld.layerMatrix[trigger->layer], [&](ColliderProxy& anOther) {
            // A trigger ignores the colliders of its own body, and one without a body notices only
            // what travels.
            const bool related = trigger->body && trigger->body == anOther.body;
            if (related || (!trigger->body && !Travels(anOther)) || !trigger->Interacts(anOther)) return;
            if (aWorld.Overlapping(trigger->probe, anOther.probe))
                Add(*trigger, anOther, {}).isOverlap = true;
        });
    }
}

void TouchTracker::Announce() {
    // Ends go out before begins and stays. If awake contacts go from (1, 4), (2, 3) to (2, 3), (2,
    // 5), the calls are end for (1, 4), stay for (2, 3) and begin for (2, 5).
    for (const Touch& touch : before) {
        if (!std::ranges::binary_search(now, touch.ids, {}, &Touch::ids)) Tell(touch, Change::End);
    }
    for (const Touch& touch : now) {
        if (!std::ranges::binary_search(before, touch.ids, {}, &Touch::ids)) {
            Tell(touch, Change::Begin);
        } else if (!touch.isOverlap && !touch.resting) {
            Tell(touch, Change::Stay);
        }
    }
    std::swap(now, before);
    now.clear();
}

void TouchTracker::Tell(const Touch& aTouch, Change aChange) {
    Tell(aTouch.first, aTouch.second, aTouch, aTouch.normal, aChange);
    Tell(aTouch.second, aTouch.first, aTouch, -aTouch.normal, aChange);
}

void TouchTracker::Tell(const Side& aSide, const Side& anOther, const Touch& aTouch, Vector3 aNormal,
                        Change aChange) {
    Collider* other = anOther.collider;
    // A side whose collider is gone has nobody to tell. If the other collider is gone, only the
    // end of a contact is still told, with a null collider; OnTriggerExit needs a collider to
    // refer to.
    if (!aSide.collider || (!other && (aTouch.isOverlap || aChange != Change::End))) return;
    if (aTouch.isOverlap) {
        return TellListeners<TriggerListener>(*aSide.collider, aSide.body, [&](TriggerListener& aListener) {
            aChange == Change::Begin ? aListener.OnTriggerEnter(*other) : aListener.OnTriggerExit(*other);
        });
    }

    SceneObject* otherObject = other ? &other->Object() : nullptr;
    const Contact contact{.point = aTouch.point,
                          .normal = aNormal,
                          .relativeVelocity = anOther.velocity - aSide.velocity,
                          .ownCollider = aSide.collider,
                          .collider = other,
                          .colliderObject = otherObject,
                          .object = anOther.body ? &anOther.body->Object() : otherObject,
                          .body = anOther.body};
    // Indexed by Change, so the order must match the enum's.
    constexpr std::array hooks{&ContactListener::OnContactBegin, &ContactListener::OnContactStay,
                               &ContactListener::OnContactEnd};
    TellListeners<ContactListener>(*aSide.collider, aSide.body, [&](ContactListener& aListener) {
        (aListener.*hooks[static_cast<size_t>(aChange)])(contact);
    });
}
