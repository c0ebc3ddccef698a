/*
 * Plays small hand-made clips on scene objects and compares the resulting transforms with poses
 * worked out by hand. Clips are given to a player before it plays, then frames are run at 60 a
 * second and the object's position, rotation or scale is read back. Many clips move x alone, so
 * one number shows the playing time or the weight of a fade.
 */
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

// Clips drive doors, pickups and menus, and the game writes poses of its own in between. Each case is one
// where the pose a player sees would be wrong without any error.

namespace {
// Moves its own object along x from `from` to `to` in one second, linearly.
AnimationClip Slide(const std::string& aName, float aFrom, float aTo, bool aLoop = false) {
    // No target is named, so the track moves the player's own object; a track with a target moves
    // the child of that name. Each key is a time followed by x, y and z.
    AnimationTrack track{.blend = AnimationTrack::Blend::Linear};
    track.position = {{0.0f, aFrom, 0.0f, 0.0f}, {1.0f, aTo, 0.0f, 0.0f}};
    return {.name = aName, .loop = aLoop, .tracks = {track}};
}

template <class Player = AnimationPlayer>
Handle<Player> MakePlayer(std::vector<AnimationClip> someClips) {
    InstallAnimation();
    const Handle<Player> player = SceneObject::Create("Animated")->Add<Player>();
    player->clips = std::move(someClips);
    return player;
}

float X(const AnimationPlayer& aPlayer) {
    return aPlayer.Object().LocalPosition().x;
}
}  // namespace

TEST(AnimationPlayer, KeepsWritingThePoseAfterTheLastKey) {
    AnimationTrack door{.target = "Door", .blend = AnimationTrack::Blend::Linear};
    door.rotation = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 90.0f, 0.0f}};
    const Handle<AnimationPlayer> player = MakePlayer({{.name = "Open", .tracks = {door}}});
    const Handle<SceneObject> hinge = SceneObject::Create("Door", &player->Object());

    player->Play("Open");
    RunSeconds(1.0f);
    EXPECT_TRUE(Near(hinge->Forward(), Vector3::right));
    // The game turns it back in a frame hook; the playing clip wins at the next animation stage.
    hinge->SetLocalRotation(Quaternion::identity);
    RunFrames(1);
    EXPECT_TRUE(Near(hinge->Forward(), Vector3::right));
    EXPECT_TRUE(player->IsPlaying("Open"));

    // Until here the clip, 0.5 s long and not looping, still counts as playing and rewrites its
    // last key each frame. Stop ends that, so the game's own rotation stays.
    player->Stop();
    hinge->SetLocalRotation(Quaternion::identity);
    RunFrames(1);
    EXPECT_TRUE(Near(hinge->Forward(), Vector3::forward));
    EXPECT_FALSE(player->IsPlaying());
}

// Both clips stand still, so x shows the fade's weight alone: 15 of 60 frames give 0.25, and -10 +
// 0.25 * 20 = -5. Once the weight reaches 1 the old clip stops playing.
TEST(AnimationPlayer, CrossFadesByWeight) {
    const Handle<AnimationPlayer> player = MakePlayer({Slide("Left", -10, -10), Slide("Right", 10, 10)});
    player->Play("Left");
    RunFrames(1);
    EXPECT_FLOAT_EQ(X(*player), -10.0f);

    player->CrossFade("Right", 1.0f);
    const struct {
        int frames;
        float x;
    } steps[] = {{15, -5.0f}, {15, 0.0f}, {15, 5.0f}, {15, 10.0f}, {30, 10.0f}};
    for (const auto& step : steps) {
        RunFrames(step.frames);
        EXPECT_NEAR(X(*player), step.x, 1e-3f);
    }
    EXPECT_TRUE(player->IsPlaying("Right"));
    EXPECT_FALSE(player->IsPlaying("Left"));
}

TEST(AnimationPlayer, AFadeLeavesWhatTheNewClipDoesNotAnimateWhereItWas) {
    AnimationTrack grown{.target = "Other", .blend = AnimationTrack::Blend::Linear};
    grown.scale = {{0.0f, 2.0f, 2.0f, 2.0f}};
    const Handle<AnimationPlayer> player =
        MakePlayer({{.name = "Grow", .tracks = {grown}}, Slide("Slide", 4, 4)});
    const Handle<SceneObject> other = SceneObject::Create("Other", &player->Object());
    player->Play("Grow");
    RunFrames(1);
    player->CrossFade("Slide", 1.0f);
    // The fade takes 60 frames, and the check runs in every one of 90 to cover its end too.
    // Blending the child towards a default scale would show as a dip below 2.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        ASSERT_TRUE(Near(other->LocalScale(), {2, 2, 2}));
    }
    EXPECT_FLOAT_EQ(X(*player), 4.0f);
}

TEST(AnimationPlayer, SpeedsAreKeptPerClipAndMayRunBackwards) {
    const Handle<AnimationPlayer> player = MakePlayer({Slide("Once", 0, 10), Slide("Loop", 0, 10, true)});
    const struct {
        const char* clip;
        float speed, seconds, x;
    } cases[] = {
        {"Once", 1.0f, 0.5f, 5.0f},  {"Once", 2.0f, 0.25f, 5.0f},  {"Once", 1.0f, 3.0f, 10.0f},
        {"Loop", 1.0f, 1.25f, 2.5f}, {"Loop", -1.0f, 0.25f, 7.5f}, {"Once", -1.0f, 0.5f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clip << " " << c.speed);
        // Stopping and playing again starts each case at time 0. Looping clips wrap both ways, so
        // 1.25 s reads as 0.25 and -0.25 s as 0.75, giving 2.5 and 7.5. The clip that does not
        // loop is held at its ends, 10 forwards and 0 backwards.
        player->Stop();
        player->SetSpeed(c.clip, c.speed);
        player->Play(c.clip);
        RunSeconds(c.seconds);
        EXPECT_NEAR(X(*player), c.x, 0.02f);
    }
}

TEST(AnimationPlayer, AnUnknownClipIsAnError) {
    const Handle<AnimationPlayer> player = MakePlayer({Slide("Once", 0, 1)});
    EXPECT_NE(ErrorOf([&] { player->Play("Twice"); }).find("\"Twice\""), std::string::npos);
}

TEST(Animator, FadesToTheStateOfEachTrigger) {
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    // Kept inactive until the clips and the transition are set, so the animator wakes with them in
    // place and starts Idle without a Play call. With a transition of 0.5 s, 15 frames are half
    // the fade from 0 to 8.
    holder->SetActive(false);
    InstallAnimation();
    const Handle<Animator> animator = holder->Add<Animator>();
    animator->clips = {Slide("Idle", 0, 0), Slide("Hit", 8, 8)};
    animator->transition = 0.5f;

    holder->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    animator->SetTrigger("Hit");
    RunFrames(15);
    EXPECT_NEAR(X(*animator), 4.0f, 1e-3f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(X(*animator), 8.0f);
}
