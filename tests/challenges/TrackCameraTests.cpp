/*
 * Checks the camera work around a race: the length of a shot taken from its object's name, the
 * intro's hand-over to the count-down, and the outro's choice of camera and zoom. The intro and
 * outro tests start a run without opponents and then call the set-up in Tracks by hand.
 */
#include "ChallengePlayFixture.h"
#include "challenges/tracks/CameraShot.h"
#include "challenges/tracks/TrackIntro.h"
#include "challenges/tracks/TrackOutro.h"
#include "challenges/tracks/Tracks.h"
#include "engine/scene/Scene.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

TEST_F(ChallengePlayTest, AShotLastsItsFramesAtThirtyASecondAndABadNameNoTime) {
    // The frame count in the name is divided by 30: 90 frames give 3 s, and 150 give 5 s even with
    // a suffix behind the number. The two names without a number give no value, and each logs one
    // line, hence the count of 2 at the end.
    const struct {
        const char* name;
        std::optional<float> seconds;
    } cases[] = {{"CameraAnimation00_90", 3.0f},
                 {"CameraAnimation01_150_b", 5.0f},
                 {"CameraAnimation02", std::nullopt},
                 {"CameraAnimation03_x", std::nullopt},
                 {"CameraAnimationGarage_50", 50.0f / 30.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<SceneObject> point = SceneObject::Create(c.name);
        const std::optional<float> seconds = CameraShot::Duration(*point);
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (seconds) {
            EXPECT_FLOAT_EQ(*seconds, *c.seconds);
        }
    }
    EXPECT_EQ(log.Count("names no length in frames"), 2);
}

TEST_F(ChallengePlayTest, AnIntroWithoutItsShotsEndsAtOnceAndStartsTheCountDownOnce) {
    Play(1, [](ChallengeData& aChallenge) { aChallenge.aiCount = 0; });
    ASSERT_TRUE(RunUntilActive());
    // The run is already active, so the state is set back to the one before the count-down.
    // Finding no shots, the intro ends inside SetupTrackIntro, and the state has moved on by the
    // time that call returns.
    Challenges::currentChallengeData.challengeState = ChallengeStates::Cinematic;
    Tracks::SetupTrackIntro();
    EXPECT_EQ(log.Count("DestroyTrackIntro, toGarage: False"), 1);
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::CountDown);
    // The intro is already over, so this call must do nothing: a second log line would mean a
    // second start of the count-down.
    Tracks::DestroyTrackIntro();
    RunFrames(2);
    EXPECT_EQ(log.Count("DestroyTrackIntro"), 1);
    EXPECT_FALSE(TrackIntro::instance);
}

TEST_F(ChallengePlayTest, TheOutroWatchesFromTheCameraOfTheCarsWaypointAndZoomsWithDistance) {
    Play(1, [](ChallengeData& aChallenge) { aChallenge.aiCount = 0; });
    ASSERT_TRUE(RunUntilActive());
    VehicleScript& car = *Vehicles::currentVehicle;
    Tracks::SetupTrackOutro();
    ASSERT_TRUE(Tracks::trackOutro);
    // Waypoint 30 lies between the 24 and the 48 in the name of the camera expected below.
    car.race.waypoint = 30;
    Tracks::trackOutro->UpdatePositions();
    const auto target = Cameras::GetSetting("targetName");
    ASSERT_TRUE(target);
    EXPECT_EQ(std::get<std::string>(*target), "CameraTV02_24_48");
    const SceneObject& camera = *Scene::Find("CameraTV02_24_48");
    const float distance = (camera.Position() - car.Object().Position()).Length();
    // The field of view falls in a straight line from 43 at distance 0 to 3 at 150 and stays there
    // beyond it; at 75 it would be 23.
    EXPECT_NEAR(Cameras::activeCameraScript->lookAt.fov, 43.0f - 40.0f * std::min(1.0f, distance / 150.0f),
                1e-3f);
    Tracks::DestroyTrackOutro();
    RunFrames(1);
    EXPECT_FALSE(Tracks::trackOutro);
}
