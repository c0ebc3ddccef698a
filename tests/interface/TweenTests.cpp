#include "InterfaceFixture.h"
#include "engine/ui/UiImage.h"
#include "interface/Interface.h"
#include "interface/tweens/KTweenKinds.h"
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
