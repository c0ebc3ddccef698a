/*
 * Checks the pose, hierarchy and look-up rules of SceneObject directly, mostly without running a
 * frame, since these calls take effect at once. The pose tests write angles, moves and parents and
 * compare the resulting world or local pose within a tolerance. The hierarchy test follows sibling
 * order and look-ups by path. The look-up test searches for components by class, base class and
 * plain interface, downwards and upwards, with and without inactive objects.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

// Cameras and turrets add to one Euler angle each frame, cars are moved along their own axes, and wrecks are
// reparented under unevenly scaled holders. Each case is one where a wrong rule moves something quietly.

TEST(ScenePose, WrittenAnglesReadBackSoThatAddingPassesNinetySmoothly) {
    const Handle<SceneObject> turret = SceneObject::Create("Turret");
    float pitch = 80.0f;
    // The pitch takes the values 80, 85, 90 and 95. Angles worked out from the rotation would flip
    // past 90, so reading 95 back shows that the written angles are remembered.
    for (int i = 0; i < 4; ++i, pitch += 5.0f) {
        turret->SetLocalEulerAngles({pitch, 30, 0});
        EXPECT_TRUE(Near(turret->LocalEulerAngles(), {pitch, 30, 0}, 1e-4f)) << pitch;
    }
    // Written angles come back within one full turn: -10 reads as 350 and 370 as 10.
    turret->SetLocalEulerAngles({-10, 370, 0});
    EXPECT_TRUE(Near(turret->LocalEulerAngles(), {350, 10, 0}, 1e-4f));
    // Once the rotation is written directly, the angles come from it, pitch within 90 of level.
    turret->SetLocalRotation(Quaternion::Euler(100, 0, 0));
    const Vector3 read = turret->LocalEulerAngles();
    EXPECT_TRUE(read.x <= 90.0f || read.x >= 270.0f) << read.x;
    // One rotation can be written as several sets of angles; a pitch of 100 is the same as pitch
    // 80 with yaw and roll of 180. So the directions are compared, not the numbers.
    EXPECT_TRUE(
        Near(Quaternion::Euler(read) * Vector3::forward, Quaternion::Euler(100, 0, 0) * Vector3::forward));
}

TEST(ScenePose, MovingAndTurningByAreLocalAndTheMoveIsNotScaled) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    car->SetLocalScale({3, 3, 3});
    car->SetEulerAngles({0, 90, 0});
    // A yaw of 90 turns the car's forward axis to world x, so 2 units forward end at x = 2. Had
    // the scale of 3 been applied, it would be 6.
    car->MoveBy({0, 0, 2});
    EXPECT_TRUE(Near(car->Position(), {2, 0, 0}));
    // Adds to the 90 already there, giving 180, so the car faces along negative z.
    car->TurnBy({0, 90, 0});
    EXPECT_TRUE(Near(car->Forward(), {0, 0, -1}));
    car->LookAt(car->Position());  // its own position changes nothing
    EXPECT_TRUE(Near(car->Forward(), {0, 0, -1}));
}

TEST(ScenePose, ReparentingKeepsTheWorldPoseUnderUnevenScaleOrResetsTheLocalOne) {
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    holder->SetPosition({10, 0, 0});
    holder->SetLocalScale({2, 1, 4});
    holder->SetEulerAngles({0, 90, 0});
    const Handle<SceneObject> wreck = SceneObject::Create("Wreck");
    wreck->SetPosition({1, 2, 3});
    wreck->SetEulerAngles({0, 45, 0});

    // The wreck stands at 45 degrees to the holder's unevenly scaled axes, the hard case for
    // finding a local pose that leaves position, direction and size in the world unchanged.
    wreck->SetParent(holder);
    EXPECT_TRUE(Near(wreck->Position(), {1, 2, 3}, 1e-4f));
    EXPECT_TRUE(Near(wreck->Forward(), Quaternion::Euler(0, 45, 0) * Vector3::forward, 1e-4f));
    EXPECT_TRUE(Near(wreck->WorldScale(), {1, 1, 1}, 1e-4f));

    const Handle<SceneObject> other = SceneObject::Create("Other");
    // With the local pose kept, the fresh object's zero offset now counts from the holder, which
    // puts it at x = 10 instead of leaving it at the origin.
    other->SetParent(holder, SceneObject::Keep::LocalPose);
    EXPECT_TRUE(Near(other->Position(), {10, 0, 0}));

    // A zero scale is safe to write and to read through.
    holder->SetLocalScale({0, 0, 0});
    // Going through the parent must not divide by its zero scale, which would give infinity or NaN
    // here.
    EXPECT_TRUE(std::isfinite(wreck->Position().x));
    EXPECT_TRUE(Near(wreck->InverseTransformPoint({0, 0, 0}), wreck->InverseTransformPoint({0, 0, 0})));
}

TEST(SceneHierarchy, ChildrenKeepAStableIndexableOrderAndLookUpsFindInactiveOnes) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    const Handle<SceneObject> a = SceneObject::Create("A", car);
    const Handle<SceneObject> b = SceneObject::Create("B", car);
    const Handle<SceneObject> c = SceneObject::Create("C", car);
    const Handle<SceneObject> deep = SceneObject::Create("Deep", b);
    b->SetActive(false);
    // Indices out of range are clamped to the ends. -5 turns A, B, C into C, A, B, and 99 then
    // moves A last, giving C, B, A.
    c->SetSiblingIndex(-5);
    EXPECT_EQ(car->Child(0), c);
    a->SetSiblingIndex(99);
    EXPECT_EQ(car->Child(2), a);
    EXPECT_EQ(car->Child(3), nullptr);
    // Find follows a path that starts at the direct children, so "Deep" alone gives nothing, while
    // FindDescendant looks through the deeper levels too. Both pass through B, which is inactive.
    EXPECT_EQ(car->Find("B/Deep"), deep);
    EXPECT_EQ(car->FindDescendant("Deep"), deep);
    EXPECT_EQ(car->Find("Deep"), nullptr);
}

namespace {

// Not a Component, so finding it shows that look-ups work for any interface a component class
// implements.
class Damageable {
public:
    virtual ~Damageable() = default;
    virtual void Hit() = 0;
};

class Part : public Component {};
class Armour final : public Part, public Damageable {
public:
    int hits = 0;
    void Hit() override { ++hits; }
};

}  // namespace

TEST(SceneLookUps, FindComponentsByClassBaseClassOrInterfaceAlongTheHierarchy) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    const Handle<SceneObject> door = SceneObject::Create("Door", car);
    const Handle<SceneObject> spare = SceneObject::Create("Spare", car);
    const Handle<Armour> first = door->Add<Armour>();
    const Handle<Armour> second = door->Add<Armour>();  // several of one class may sit together
    spare->Add<Armour>();
    spare->SetActive(false);

    EXPECT_EQ(door->Get<Armour>(), first);
    EXPECT_EQ(door->GetAll<Part>().size(), 2u);
    // With two bases, the Damageable part of an Armour may lie at another address than the
    // component itself. The look-up must return the converted pointer, hence the cast on the
    // expected side.
    EXPECT_EQ(door->GetAll<Damageable>()[1].Get(), static_cast<Damageable*>(second.Get()));
    door->Get<Damageable>()->Hit();
    EXPECT_EQ(first->hits, 1);
    EXPECT_FALSE(car->Get<Armour>());
    EXPECT_EQ(car->GetInChildren<Part>(), first);
    EXPECT_EQ(car->GetAllInChildren<Armour>().size(), 2u);
    EXPECT_EQ(car->GetAllInChildren<Armour>(SceneObject::Search::IncludeInactive).size(), 3u);
    EXPECT_EQ(SceneObject::Create("Hinge", door)->GetInParents<Damageable>().Get(),
              static_cast<Damageable*>(first.Get()));
    // The component is detached at once, so the second Armour becomes the first match without a
    // frame in between.
    first->DestroyNow();
    EXPECT_EQ(door->Get<Armour>(), second);
}
