/*
 * Calls the small helpers for vectors, numbers, texts, arrays, poses, object trees and sprites
 * with fixed inputs and compares what comes back. The value tests need no scene. The tree tests
 * build a small hierarchy with SceneObject::Create, run one helper on its root or child, and then
 * read parent, pose, layer or activity from the handles they kept. Many trees hold an inactive or
 * deeper object on purpose, because the helpers differ in how far down they reach and whether they
 * skip inactive objects.
 */
#include "combat/effects/DestroyOnParticlesDone.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiText.h"
#include "foundation/Extensions.h"
#include "support/TestSupport.h"

// An angle is taken round the circle before it is limited. 350 equals -10, which lies inside
// -60..60 and comes back as -10. 200 is outside: it is 140 degrees from 60 but only 100 from -60,
// so -60 wins, where a plain numeric clamp would give 60. In the same way 270 in 10..80 gives 10,
// since it is 100 degrees from 10 and 170 from 80.
TEST(Vector3Extensions, ClampsAnglesToTheNearerLimitOnTheCircle) {
    const struct {
        float angle, min, max, expected;
    } cases[] = {{350, -60, 60, -10}, {200, -60, 60, -60}, {-30, 10, 80, 10},     {45, 10, 80, 45},
                 {100, -60, 60, 60},  {30, -60, 60, 30},   {-100, -60, -10, -60}, {270, 10, 80, 10}};
    for (const auto& c : cases) {
        // Prints the row's inputs with a failure, which would otherwise show only the two results.
        SCOPED_TRACE(testing::Message() << c.angle << " in " << c.min << ".." << c.max);
        EXPECT_FLOAT_EQ(Vector3Extensions::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
    // Only x is treated as an angle; y and z pass through unchanged.
    EXPECT_TRUE(Near(Vector3Extensions::ClampXAsAngle({350, 5, 6}, -60, 60), {-10, 5, 6}));
}

// Each call starts from the same constant vector, so a helper has to return its change and cannot
// build on the one before. The largest and smallest components are chosen by signed value: 2 is
// the maximum although -3 has the greater magnitude.
TEST(Vector3Extensions, ChangesOneComponentOfACopy) {
    const Vector3 v{-1.0f, 2.0f, -3.0f};
    EXPECT_TRUE(Near(Vector3Extensions::AbsZ(v), {-1.0f, 2.0f, 3.0f}, 0.0f));
    EXPECT_TRUE(Near(Vector3Extensions::ClampY(v, 0.0f, 1.0f), {-1.0f, 1.0f, -3.0f}, 0.0f));
    EXPECT_TRUE(Near(Vector3Extensions::AddX(v, 1.0f), {0.0f, 2.0f, -3.0f}, 0.0f));
    EXPECT_EQ(Vector3Extensions::MaxComponent(v), 2.0f);
    EXPECT_EQ(Vector3Extensions::MinComponent(v), -3.0f);
}

// The upper limit is inclusive: 4 of 5 steps to 5, and only the step beyond 5 wraps. The start is
// 1 unless a third argument gives another, so with 0 the cycle runs through the six values 0 to 5.
TEST(ValueExtensions, WrapsToOneOrToTheGivenStart) {
    EXPECT_EQ(IntegerExtensions::WrapAdd(5, 5), 1);
    EXPECT_EQ(IntegerExtensions::WrapAdd(4, 5), 5);
    EXPECT_EQ(IntegerExtensions::WrapAdd(5, 5, 0), 0);
}

// Only the first character changes; the capital C inside "noColor" has to survive. The one-letter
// text covers the case where nothing follows that character.
TEST(ValueExtensions, ChangesTheCaseOfTheFirstLetter) {
    EXPECT_EQ(StringExtensions::FirstCharToUpper("noColor"), "NoColor");
    EXPECT_EQ(StringExtensions::FirstCharToUpper("a"), "A");
    EXPECT_EQ(StringExtensions::FirstCharToUpper(""), "");
    EXPECT_EQ(StringExtensions::FirstCharToLower("Black"), "black");
}

// An array may be longer than needed: ToVector3 takes the first three of four numbers. Quaternions
// keep w last in both directions, which is why index 3 of the identity is 1. An array that is too
// short raises an error instead of reading past its end, as the color made from three numbers
// shows.
TEST(ValueExtensions, ReadsArraysThatAreLongEnough) {
    const float four[] = {1, 2, 3, 4};
    EXPECT_TRUE(Near(ArrayExtensions::ToVector3(four), {1, 2, 3}, 0.0f));
    EXPECT_EQ(ArrayExtensions::ToQuaternion(four).w, 4.0f);
    EXPECT_EQ(QuaternionExtensions::ToArray(Quaternion::identity)[3], 1.0f);
    EXPECT_FALSE(ErrorOf([&] { ArrayExtensions::ToColor(std::span(four, 3)); }).empty());
}

TEST(TransformExtensions, ResetsPosesAndParents) {
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetPosition({5.0f, 0.0f, 0.0f});
    parent->SetLocalScale({2.0f, 2.0f, 2.0f});
    const Handle<SceneObject> child = SceneObject::Create("Child");
    child->SetPosition({1.0f, 1.0f, 1.0f});
    child->SetLocalScale({3.0f, 3.0f, 3.0f});
    // The reset is relative to the new parent: the child lands on the parent's position, and its
    // local scale becomes one whatever the parent's own scale is.
    TransformExtensions::ResetToParent(child, parent);
    EXPECT_EQ(child->Parent().Get(), parent.Get());
    EXPECT_TRUE(Near(child->Position(), {5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(child->LocalScale(), Vector3::one, 0.0f));

    // Moves the child off its parent and gives it a scale other than one, so that the next reset
    // has a position to change and a scale to leave alone.
    child->SetLocalPosition({1.0f, 0.0f, 0.0f});
    child->SetLocalScale({4.0f, 4.0f, 4.0f});
    TransformExtensions::ResetExcludeScale(child);
    EXPECT_TRUE(Near(child->Position(), Vector3::zero));  // the world's origin, not the parent's
    EXPECT_TRUE(Near(child->LocalScale(), {4.0f, 4.0f, 4.0f}, 0.0f));

    // The child's world position has to stay at the origin when the parent goes. Its local
    // position was not zero under a parent at x = 5, so carrying the local value over would move
    // it.
    TransformExtensions::UnParent(child);
    EXPECT_FALSE(child->Parent());
    EXPECT_TRUE(Near(child->Position(), Vector3::zero));
}

// Flattens the whole tree and not just the first level: the handle hangs below the door and still
// ends without a parent. The three objects counted match the active ones, root included. An
// inactive child stays attached and so remains part of the root.
TEST(SceneObjectExtensions, UnparentsEveryActiveObjectOfATree) {
    const Handle<SceneObject> root = SceneObject::Create("Wreck");
    const Handle<SceneObject> door = SceneObject::Create("Door", root);
    const Handle<SceneObject> handle = SceneObject::Create("Handle", door);
    const Handle<SceneObject> hidden = SceneObject::Create("Hidden", root);
    hidden->SetActive(false);
    // Set after the children were attached, so they are carried along. The handle must still be at
    // y = 3 once detached, which shows that world positions are kept.
    root->SetPosition({0.0f, 3.0f, 0.0f});
    const auto moved = SceneObjectExtensions::UnparentChildren(root);
    EXPECT_EQ(moved.size(), 3u);
    for (const auto& object : {root, door, handle}) EXPECT_FALSE(object->Parent());
    EXPECT_TRUE(Near(handle->Position(), {0.0f, 3.0f, 0.0f}));
    EXPECT_EQ(hidden->Parent().Get(), root.Get());
}

// The copy carries the original's exact name with nothing appended, so code that looks objects up
// by name finds it too. Cloning nothing gives an empty handle and raises no error.
TEST(SceneObjectExtensions, ClonesUnderTheSameName) {
    const Handle<SceneObject> original = SceneObject::Create("Crate_Prefab");
    original->SetPosition({1.0f, 2.0f, 3.0f});
    const Handle<SceneObject> parent = SceneObject::Create("Holder");
    const Handle<SceneObject> copy = SceneObjectExtensions::Clone(original, parent);
    EXPECT_EQ(copy->Name(), "Crate_Prefab");
    EXPECT_EQ(copy->Parent().Get(), parent.Get());
    EXPECT_TRUE(Near(copy->Position(), {1.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(SceneObjectExtensions::Clone(nullptr));
}

// The layer reaches the lamp two levels down although it is inactive. Activity goes to direct
// children only, in spite of the helper's name.
TEST(SceneObjectExtensions, SetsLayersAtEveryDepthAndActivityOneLevelDown) {
    const Handle<SceneObject> root = SceneObject::Create("Car");
    const Handle<SceneObject> body = SceneObject::Create("Body", root);
    const Handle<SceneObject> lamp = SceneObject::Create("Lamp", body);
    lamp->SetActive(false);
    SceneObjectExtensions::SetLayerRecursively(root, 8);
    EXPECT_EQ(lamp->Layer(), 8);
    SceneObjectExtensions::SetChildrenActiveRecursively(root, false);
    EXPECT_FALSE(body->IsActiveSelf());
    // The lamp was switched off at the start, so a call that went deeper than one level would
    // switch it on here.
    SceneObjectExtensions::SetChildrenActiveRecursively(root, true);
    EXPECT_FALSE(lamp->IsActiveSelf());
}

// Opacity is limited to 0..1 from both sides, so 1.7 becomes 1 and -2 becomes 0, while the other
// channels keep their values.
TEST(ValueExtensions, ClampsATextsOpacityAndFindsSpritesByName) {
    const Handle<UiText> text = SceneObject::Create("Label")->Add<UiText>();
    text->color = {0.2f, 0.4f, 0.6f, 0.5f};
    TextExtension::SetAlpha(*text, 1.7f);
    EXPECT_EQ(text->color.a, 1.0f);
    EXPECT_EQ(text->color.g, 0.4f);
    TextExtension::SetAlpha(*text, -2.0f);
    EXPECT_EQ(text->color.a, 0.0f);

    const auto sprite = [](const char* aName) {
        auto made = MakeAsset<Sprite>();
        made->name = aName;
        return Asset<Sprite>(made);
    };
    const std::vector<Asset<Sprite>> sheet{sprite("Wrench"), sprite("Cash"), sprite("Cash")};
    // Two sprites share the name, so the pointers are compared to prove that the first match, at
    // index 1, is returned. Letter case counts: "cash" finds nothing.
    EXPECT_EQ(SpriteExtension::GetSpriteByName(sheet, "Cash").get(), sheet[1].get());
    EXPECT_FALSE(SpriteExtension::GetSpriteByName(sheet, "cash"));
}

TEST(SceneObjectExtensions, LetsSelfEndingEffectsOutliveADestroyedObject) {
    // Not handed to Destroy; the rescued smoke has to turn up under it by itself.
    const Handle<SceneObject> effects = SceneObject::Create("_Effects");
    const Handle<SceneObject> car = SceneObject::Create("Car");
    car->SetPosition({4.0f, 0.0f, 0.0f});
    const Handle<SceneObject> smoke = SceneObject::Create("Smoke", car);
    // This component sets the smoke apart from the wheel: it ends its object by itself, so the
    // smoke may be left behind, while the wheel goes with the car.
    smoke->Add<DestroyOnParticlesDone>();
    const Handle<SceneObject> wheel = SceneObject::Create("Wheel", car);
    SceneObjectExtensions::Destroy(car);
    // Checked before any frame runs, so the move has to happen inside the Destroy call, and it has
    // to keep the world position taken from the car.
    EXPECT_EQ(smoke->Parent().Get(), effects.Get());
    EXPECT_TRUE(Near(smoke->Position(), {4.0f, 0.0f, 0.0f}));
    // Gives the destruction a frame to complete before the handles are expected to be empty.
    RunFrames(1);
    EXPECT_FALSE(car);
    EXPECT_FALSE(wheel);
}

// One active and one inactive particle system hang below the same root, so each setter shows both
// that it reaches a child and which children it skips.
TEST(SceneObjectExtensions, DrivesTheParticlesOfTheActivePartOfATree) {
    const Handle<SceneObject> root = SceneObject::Create("Exhaust");
    const Handle<ParticleSystem> shown = SceneObject::Create("Puff", root)->Add<ParticleSystem>();
    const Handle<SceneObject> hiddenObject = SceneObject::Create("Spare", root);
    const Handle<ParticleSystem> hidden = hiddenObject->Add<ParticleSystem>();
    hiddenObject->SetActive(false);
    SceneObjectExtensions::SetEmissionInChildren(root, false);
    SceneObjectExtensions::SetLoopInChildren(root, true);
    SceneObjectExtensions::SetSizeInChildren(root, 3.0f);
    EXPECT_FALSE(shown->emitting);
    EXPECT_TRUE(shown->loop);
    EXPECT_EQ(shown->startSize, 3.0f);
    EXPECT_TRUE(hidden->emitting);  // inactive ones are left alone

    SceneObjectExtensions::EmitInChildren(root, 5);  // also with emission off
    EXPECT_EQ(shown->ParticleCount(), 5);
    // Play has to remove the five particles emitted above. Emission is still off and no frame runs
    // in between, so nothing can refill the system before it is counted.
    SceneObjectExtensions::PlayInChildren(root, true);
    EXPECT_EQ(shown->ParticleCount(), 0);  // cleared first, whatever the flag
    EXPECT_TRUE(shown->IsPlaying());
    SceneObjectExtensions::StopInChildren(root, true);
    EXPECT_FALSE(shown->IsPlaying());
}
