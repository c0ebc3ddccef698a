/*
 * Builds a small garage by hand, runs Tracks::Build on it with the data of challenge 0, and checks
 * what gets placed and which state the challenge is in. The parts are tied together by object
 * names, so the scene has to exist before the build and the track's rootName has to match its
 * root.
 */
#include "ChallengePlayFixture.h"
#include "challenges/garage/Containers.h"
#include "challenges/tracks/Tracks.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// The least of a garage: flat ground, a square loop of waypoints, the grid, the team's dummies and the
// starter car's container anchor, all under the track's root.
void BuildMinimalGarage() {
    const Handle<SceneObject> root = SceneObject::Create("Track0_Prefab");
    const Handle<SceneObject> ground = SceneObject::Create("Ground", root);
    // The box is 1 high with its centre at -0.5, so its top, the ground, lies at y = 0.
    ground->Add<BoxCollider>()->SetBox({0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
    const Vector3 corners[] = {{0, 1, 0}, {0, 1, 40}, {40, 1, 40}, {40, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        const Handle<SceneObject> waypoint = SceneObject::Create("Waypoint00" + std::to_string(i + 1), root);
        waypoint->SetPosition(corners[i]);
        waypoint->SetLocalScale({20.0f, 1.0f, 1.0f});
    }
    for (int i = 1; i <= 8; ++i) {
        const Handle<SceneObject> start = SceneObject::Create("StartPosRace00" + std::to_string(i), root);
        // The eight places lie 4 apart, from x = 4 to x = 32, slightly above the ground.
        start->SetPosition({4.0f * static_cast<float>(i), 0.3f, -10.0f});
        // Pitched by -90 degrees, like the grid markers of the tracks, which stand on their tails.
        start->SetRotation(Quaternion::Euler(-90.0f, 180.0f, 0.0f));
    }
    for (int i = 1; i <= 4; ++i)
        SceneObject::Create("TeamSelect" + std::to_string(i) + "_Dummy", root)
            ->SetPosition({-20.0f, 0.3f, 8.0f * static_cast<float>(i)});
    // The anchor hangs 4 above the ground, so a stack found at y = 0 must have been lowered from
    // it.
    SceneObject::Create("Container1", root)->SetPosition({60.0f, 4.0f, 60.0f});
}

}  // namespace

TEST_F(ChallengePlayTest, TheGarageStandsTheCarAndTheTeamWithoutAFightOrAmbience) {
    Game::helpers.quickStartMenuScene = MenuScenes::None;
    Challenges::currentChallengeData = Challenges::GetChallengeData(0);
    BuildMinimalGarage();
    Tracks::currentTrackData = TrackData{};
    Tracks::currentTrackData.rootName = "Track0_Prefab";
    Tracks::Build();

    EXPECT_EQ(Tracks::currentTrackData.waypoints.size(), 4u);
    ASSERT_TRUE(Vehicles::currentVehicle);
    // There is no count-down here: the state is already Active when Build returns.
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Active);
    EXPECT_GE(Challenges::currentChallengeProgressData.playersBuilt, 1);
    EXPECT_EQ(Challenges::currentChallengeProgressData.AIBuilt, 0);
    EXPECT_FALSE(log.Has("Ambient/"));
    // The starter's stack stands on the ground under its anchor.
    const Handle<SceneObject> stack = Scene::Find("_Containers/A7Containers");
    ASSERT_TRUE(stack);
    EXPECT_TRUE(Near(stack->Position(), {60.0f, 0.0f, 60.0f}, 0.01f));
    // With no opponent built, a rule that counts beaten opponents could take the challenge for
    // finished. Two seconds of play must leave it Active.
    RunSeconds(2.0f);
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Active);

    // Rebuilding replaces the stacks rather than adding to them.
    Containers::Build();
    // The replaced stacks are given a frame to go before the children are counted; what remains is
    // one stack for each entry of User::vehicles.
    RunFrames(1);
    EXPECT_EQ(Scene::Find("_Containers")->ChildCount(), static_cast<int>(User::vehicles.size()));
}
