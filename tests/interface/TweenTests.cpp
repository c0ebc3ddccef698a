#include <functional>

#include "InterfaceFixture.h"
#include "engine/base/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "interface/Interface.h"
#include "interface/tweens/KTweenKinds.h"
#include "interface/tweens/KTweenTransforms.h"
#include "support/TestSupport.h"

// Tweens step in unscaled frame time; every frame here is an eighth of a second of the injected clock, which
// sums without rounding.

namespace {
constexpr float eighth = 0.125f;

struct Tweened {
    Tweened() : ui() {
        object = SceneObject::Create("Plate", ui.canvasObject.Get());
        image = object->Add<UiImage>();
        image->color = Color::white;
        alpha = object->Add<KTweenAlpha>();
        alpha->from = 0.0f;
        alpha->to = 1.0f;
        alpha->duration = 1.0f;
        Restart();
    }
    void Restart() {
        alpha->SetEnabled(false);
        alpha->SetEnabled(true);
    }
    InterfaceFixture ui;
    Handle<SceneObject> object;
    Handle<UiImage> image;
    Handle<KTweenAlpha> alpha;
};
// Adds a tween of the kind heading for `aTo` from its default start.
template <class Kind, class Value>
std::function<Handle<KTweener>(SceneObject&)> Adds(Value aTo) {
    return [aTo](SceneObject& anObject) {
        const Handle<Kind> tween = anObject.Add<Kind>();
        tween->to = aTo;
        return tween;
    };
}
}  // namespace

TEST(Tweens, APassPlayedOnceEndsAtItsEndValueAndDisablesItself) {
    Tweened t;
    t.alpha->startDelay = 0.5f;
    t.Restart();
    EXPECT_FLOAT_EQ(t.image->color.a, 0.0f);
    RunFrames(4, eighth);  // the delay holds the start value
    EXPECT_FLOAT_EQ(t.image->color.a, 0.0f);
    RunFrames(4, eighth);
    EXPECT_FLOAT_EQ(t.image->color.a, 0.5f);
    RunFrames(4, eighth);
    EXPECT_FLOAT_EQ(t.image->color.a, 1.0f);
    EXPECT_EQ(t.alpha->progress, 1.0f);
    EXPECT_FALSE(t.alpha->playing);
    EXPECT_FALSE(t.alpha->IsEnabled());
    EXPECT_FLOAT_EQ(t.alpha->tweenTimer, 1.0f);

    // Enabling it again replays it from the start.
    t.alpha->SetEnabled(true);
    EXPECT_FLOAT_EQ(t.image->color.a, 0.0f);
}

TEST(Tweens, ALongFrameAdvancesATweenByAFifthOfASecondAtMost) {
    Tweened t;
    RunFrames(1, 1.0f / 3.0f);
    EXPECT_NEAR(t.image->color.a, 0.2f, 1e-4f);
}

TEST(Tweens, TheDefaultTweenRunsThroughSlowMotion) {
    {
        const bool ignore = true;
        Tweened t;
        Time::SetScale(0.5f);
        RunFrames(4, eighth);
        EXPECT_FLOAT_EQ(t.image->color.a, ignore ? 0.5f : 0.0f);
        Time::SetScale(1.0f);
    }
}

TEST(Tweens, AFrozenTweenStandsStillWhenTheTimeScaleDrops) {
    Tweened t;
    t.alpha->ignoreTimescale = false;
    Time::SetScale(0.0f);
    RunFrames(4, eighth);
    EXPECT_FLOAT_EQ(t.image->color.a, 0.0f);
    Time::SetScale(0.5f);
    RunFrames(4, eighth);
    EXPECT_FLOAT_EQ(t.image->color.a, 0.0f);
    Time::SetScale(1.0f);
    RunFrames(4, eighth);
    EXPECT_FLOAT_EQ(t.image->color.a, 0.5f);
}

TEST(Tweens, LoopsAndBouncesWrapAsTheirStyleSays) {
    Tweened t;
    t.alpha->playStyle = KTweener::Style::Loop;
    RunFrames(8, eighth);
    EXPECT_FLOAT_EQ(t.alpha->tweenTimer, 0.0f);
    EXPECT_TRUE(t.alpha->IsEnabled());
    t.alpha->PlayReverse();
    RunFrames(8, eighth);
    EXPECT_NEAR(t.alpha->tweenTimer, 1.0f - KTweener::reverseEnd, 1e-5f);

    t.alpha->playStyle = KTweener::Style::PingPong;
    t.alpha->PlayForward();
    RunFrames(8, eighth);
    EXPECT_EQ(t.alpha->reverse, -1);
    EXPECT_NEAR(t.alpha->tweenTimer, 1.0f - KTweener::reverseEnd, 1e-5f);
    RunFrames(8, eighth);
    EXPECT_EQ(t.alpha->reverse, 1);
    RunFrames(3, eighth);  // back from below the start, then forwards
    EXPECT_GT(t.image->color.a, 0.0f);
}

TEST(Tweens, PlayBackTurnsTheDirectionEachTime) {
    Tweened t;
    RunFrames(4, eighth);
    t.alpha->PlayBack();  // from the end back to where it stood
    EXPECT_EQ(t.alpha->reverse, -1);
    RunFrames(4, eighth);
    EXPECT_NEAR(t.image->color.a, (0.5f - KTweener::reverseEnd) * 0.5f, 1e-5f);
    t.alpha->PlayBack();
    EXPECT_EQ(t.alpha->reverse, 0);
    EXPECT_FLOAT_EQ(t.alpha->tweenTimer, 0.0f);
}

TEST(Tweens, AZeroDurationShowsTheEndEveryFrame) {
    Tweened t;
    t.alpha->duration = 0.0f;
    RunFrames(1, eighth);
    EXPECT_FLOAT_EQ(t.image->color.a, 1.0f);
}

TEST(Tweens, ABlinkCountsItsShowsAndEndsShownUnlessToldOtherwise) {
    InterfaceFixture ui;
    const Handle<SceneObject> object = SceneObject::Create("Label", ui.canvasObject.Get());
    const Handle<UiImage> image = object->Add<UiImage>();
    const Handle<KTweenBlink> blink = object->Add<KTweenBlink>();
    blink->from = 0.25f;
    blink->to = 0.375f;
    blink->count = 2;
    blink->SetEnabled(false);
    blink->SetEnabled(true);
    // Sampled after each frame: on for two frames, off for three, twice, then it stops shown.
    std::string seen;
    for (int frame = 0; frame < 14; ++frame) {
        RunFrames(1, eighth);
        seen += image->IsEnabled() ? '#' : '.';
    }
    EXPECT_EQ(seen, "#...##...#####");
    EXPECT_FALSE(blink->playing);
}

TEST(Tweens, StopKTweensResetsAndDisablesEveryTweenBelow) {
    Tweened t;
    const Handle<KTweenScale> scale = t.object->Add<KTweenScale>();
    scale->to = {2.0f, 2.0f, 2.0f};
    RunFrames(4, eighth);
    Interface::StopKTweens(*t.object);
    EXPECT_FALSE(t.alpha->IsEnabled());
    EXPECT_FALSE(scale->IsEnabled());
    Interface::PlayKTweens(*t.object);
    EXPECT_TRUE(t.alpha->IsEnabled());
    EXPECT_FLOAT_EQ(t.image->color.a, 0.0f);
    EXPECT_TRUE(Near(t.object->LocalScale(), Vector3::one));
}

TEST(Tweens, AFieldOfViewTweenNeedsACameraOnItsObject) {
    InterfaceFixture ui;
    LogCapture log;
    const Handle<SceneObject> lens = SceneObject::Create("Lens");
    const Handle<Camera> camera = lens->Add<Camera>();
    const Handle<KTweenFOV> zoom = lens->Add<KTweenFOV>();
    zoom->from = 50.0f;
    zoom->to = 20.0f;
    zoom->SetEnabled(false);
    zoom->SetEnabled(true);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
    RunFrames(4, eighth);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);

    const Handle<KTweenFOV> bare = SceneObject::Create("Bare")->Add<KTweenFOV>();
    RunFrames(2, eighth);
    EXPECT_TRUE(log.Has("Bare is missing a Camera, Tween requires Camera component to do it's job."));
    EXPECT_FALSE(bare->hasCamera);
}

TEST(Tweens, ACameraFliesBetweenTwoReferenceCamerasTakingTheirLenses) {
    InterfaceFixture ui;
    LogCapture log;
    const auto camera = [](const char* aName, Vector3 aPosition, float aFieldOfView, Color aBackground) {
        const Handle<SceneObject> object = SceneObject::Create(aName);
        object->SetPosition(aPosition);
        const Handle<Camera> lens = object->Add<Camera>();
        lens->fieldOfView = aFieldOfView;
        lens->background = aBackground;
        return object;
    };
    const Handle<SceneObject> start = camera("Start", {0.0f, 0.0f, 0.0f}, 60.0f, Color::black);
    const Handle<SceneObject> end = camera("End", {8.0f, 4.0f, 0.0f}, 30.0f, Color::white);
    const Handle<SceneObject> flying = camera("Flying", {100.0f, 0.0f, 0.0f}, 90.0f, Color::red);
    start->Get<Camera>()->nearPlane = 0.1f;
    start->Get<Camera>()->farPlane = 1000.0f;
    end->Get<Camera>()->nearPlane = 0.5f;
    end->Get<Camera>()->farPlane = 2000.0f;
    flying->SetActive(false);
    const Handle<KTweenTransformCamera> flight = flying->Add<KTweenTransformCamera>();
    flight->from = start;
    flight->to = end;
    flying->SetActive(true);
    EXPECT_TRUE(Near(flying->Position(), {0.0f, 0.0f, 0.0f}));
    RunFrames(4, eighth);
    EXPECT_TRUE(Near(flying->Position(), {4.0f, 2.0f, 0.0f}));
    const Handle<Camera> lens = flying->Get<Camera>();
    EXPECT_FLOAT_EQ(lens->fieldOfView, 45.0f);
    EXPECT_FLOAT_EQ(lens->background.g, 0.5f);
    EXPECT_FLOAT_EQ(lens->nearPlane, 0.3f);
    EXPECT_FLOAT_EQ(lens->farPlane, 1500.0f);
    RunFrames(8, eighth);
    EXPECT_TRUE(Near(flying->Position(), {8.0f, 4.0f, 0.0f}));
    EXPECT_FALSE(flight->IsEnabled());

    // A reference without a camera lends only its pose; its lens is the flying camera's own.
    const Handle<SceneObject> marker = SceneObject::Create("Marker");
    const Handle<KTweenTransformCamera> second = flying->Add<KTweenTransformCamera>();
    second->to = marker;
    second->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_TRUE(log.Has("Camera missing on Marker"));
}

TEST(Tweens, AWidgetMovesAndResizesBetweenTwoReferenceWidgets) {
    InterfaceFixture ui;
    const auto widget = [&](const char* aName, Vector2 aPosition, Vector2 aSize) {
        const Handle<SceneObject> object = SceneObject::Create(aName, ui.canvasObject.Get());
        const Handle<RectTransform> rect = object->Add<RectTransform>();
        rect->SetAnchoredPosition(aPosition);
        rect->sizeDelta = aSize;
        return object;
    };
    const Handle<SceneObject> here = widget("Here", {0.0f, 0.0f}, {100.0f, 50.0f});
    const Handle<SceneObject> there = widget("There", {200.0f, -100.0f}, {300.0f, 150.0f});
    there->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const Handle<SceneObject> moving = widget("Moving", {0.0f, 0.0f}, {10.0f, 10.0f});
    moving->SetActive(false);
    const Handle<KTweenTransform> slide = moving->Add<KTweenTransform>();
    slide->from = here;
    slide->to = there;
    moving->SetActive(true);
    RunFrames(4, eighth);
    const Handle<RectTransform> rect = moving->Get<RectTransform>();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 200.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 100.0f);
    EXPECT_NEAR(moving->LocalEulerAngles().z, 45.0f, 1e-3f);
}

TEST(Tweens, EachValueKindMovesItsOwnPropertyAndTurnsFromWhereItStands) {
    struct Row {
        const char* kind;
        std::function<Handle<KTweener>(SceneObject&)> add;
        std::function<Vector3(SceneObject&)> read;
        Vector3 half, end;
    };
    const auto size = [](SceneObject& anObject) {
        const Vector2 sizeDelta = anObject.Get<RectTransform>()->sizeDelta;
        return Vector3{sizeDelta.x, sizeDelta.y, 0.0f};
    };
    const std::vector<Row> rows = {
        {"position",
         Adds<KTweenPosition>(Vector3{100.0f, -50.0f, 0.0f}),
         [](SceneObject& anObject) {
             const Vector2 anchored = anObject.Get<RectTransform>()->AnchoredPosition();
             return Vector3{anchored.x, anchored.y, 0.0f};
         },
         {50.0f, -25.0f, 0.0f},
         {100.0f, -50.0f, 0.0f}},
        {"rotation",
         Adds<KTweenRotation>(Vector3{0.0f, 0.0f, 90.0f}),
         [](SceneObject& anObject) { return anObject.LocalEulerAngles(); },
         {0.0f, 0.0f, 45.0f},
         {0.0f, 0.0f, 90.0f}},
        {"scale",
         Adds<KTweenScale>(Vector3{3.0f, 3.0f, 3.0f}),
         [](SceneObject& anObject) { return anObject.LocalScale(); },
         {2.0f, 2.0f, 2.0f},
         {3.0f, 3.0f, 3.0f}},
        {"size",
         Adds<KTweenSize>(Vector2{300.0f, 200.0f}),
         size,
         {200.0f, 150.0f, 0.0f},
         {300.0f, 200.0f, 0.0f}},
        // One side moves and the other keeps the widget's own 40 x 30.
        {"width", Adds<KTweenWidth>(300.0f), size, {200.0f, 30.0f, 0.0f}, {300.0f, 30.0f, 0.0f}},
        {"height", Adds<KTweenHeight>(300.0f), size, {40.0f, 200.0f, 0.0f}, {40.0f, 300.0f, 0.0f}},
        // Red and green fade to black while the image keeps its own half alpha.
        {"colour",
         Adds<KTweenColor>(Color::black),
         [](SceneObject& anObject) {
             const Color color = anObject.Get<UiImage>()->color;
             return Vector3{color.r, color.g, color.a};
         },
         {0.5f, 0.5f, 0.5f},
         {0.0f, 0.0f, 0.5f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        InterfaceFixture ui;
        const Handle<SceneObject> object = SceneObject::Create("Widget", ui.canvasObject.Get());
        const Handle<RectTransform> rect = object->Add<RectTransform>();
        rect->SetAnchoredPosition({10.0f, 20.0f});
        rect->sizeDelta = {40.0f, 30.0f};
        object->Add<UiImage>()->color = Color::white.WithAlpha(0.5f);
        object->SetActive(false);
        const Handle<KTweener> tween = row.add(*object);
        object->SetActive(true);

        tween->Sample(0.5f);
        EXPECT_TRUE(Near(row.read(*object), row.half));
        // Playing on starts the motion from the value shown, so the start of the curve stays put.
        tween->Play();
        tween->Sample(0.0f);
        EXPECT_TRUE(Near(row.read(*object), row.half));
        tween->Sample(2.0f);
        EXPECT_TRUE(Near(row.read(*object), row.end));
    }
}

TEST(Tweens, AuthoredTweensKeepTheTimingFieldsAheadOfTheirKindsOwn) {
    const auto names = [](const TypeInfo& aType) {
        std::vector<std::string> result;
        for (const FieldInfo& field : aType.fields) result.emplace_back(field.name);
        return result;
    };
    const std::vector<std::string> timing = names(TypeOf<KTweener>());
    ASSERT_FALSE(timing.empty());
    const auto expect = [&](const TypeInfo& aType, std::vector<std::string> anOwn) {
        std::vector<std::string> expected = timing;
        expected.insert(expected.end(), anOwn.begin(), anOwn.end());
        EXPECT_EQ(names(aType), expected);
    };
    expect(TypeOf<KTweenAlpha>(), {"from", "to", "includeChildren"});
    expect(TypeOf<KTweenPosition>(), {"from", "to", "relativeToObject"});
    expect(TypeOf<KTweenHeight>(), {"from", "to"});
    expect(TypeOf<KTweenFOV>(), {"from", "to"});
}
