/*
 * Loads each baked track's scene by name and probes it with rays. SetUp installs the engine, runs
 * frames until the scene is in and finds the waypoints; the tests then look for ground under the
 * places where cars stand and for walls on either side of the road.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

// Every baked track as the game meets it: loaded by name through the scene loader, with its physics.

namespace {

constexpr LayerMask ground = MaskOf(0);

class BakedTrack : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::string track = GetParam();
        // Skipping or failing in SetUp keeps the test body from running, so the bodies can use
        // waypoints without asking whether it is set.
        if (!std::filesystem::exists(ContentFolder() / fmt::format("Scenes/{}.scene", track)))
            GTEST_SKIP() << "no baked " << track << " in " << ContentFolder();
        Engine::Install(ContentFolder());
        const auto load = Scene::Load(track);
        for (int frame = 0; frame < 10 && !load->done; ++frame) RunFrames(1);
        ASSERT_TRUE(load->done);
        ASSERT_EQ(load->error, "");
        waypoints = Scene::Find(track + "_Prefab/Waypoints");
        ASSERT_TRUE(waypoints);
    }

    Handle<SceneObject> waypoints;
};

TEST_P(BakedTrack, HasBodilessGroundBelowEveryWaypointAndStartPlace) {
    std::vector<Vector3> places;
    for (int i = 0; i < waypoints->ChildCount(); ++i) places.push_back(waypoints->Child(i)->Position());
    for (const char* kind : {"Race", "Team"}) {
        for (int i = 1; i <= 8; ++i) {
            const Handle<SceneObject> place = Scene::Find(fmt::format("StartPos{}{:03}", kind, i));
            ASSERT_TRUE(place) << kind << i;
            places.push_back(place->Position());
        }
    }
    for (const Vector3 place : places) {
        // The ray starts 0.5 above the place, so a distance below 2 means ground less than 1.5
        // beneath it; a waypoint 1 above the road measures 1.5.
        const RayHit hit = Physics::RayCast({place + Vector3::up * 0.5f, Vector3::down}, 99.0f, ground);
        ASSERT_TRUE(hit) << place.x << ", " << place.z;
        EXPECT_FALSE(hit.body);
        EXPECT_LT(hit.distance, 2.0f);
        EXPECT_GE(hit.point.y, -1e-3f) << "below 0 the game takes a car for fallen";
    }
}

TEST_P(BakedTrack, WallsInTheRoadOnBothSidesAllRoundTheLap) {
    const int count = waypoints->ChildCount();
    ASSERT_GT(count, 150);
    for (int i = 0; i < count; ++i) {
        const SceneObject& waypoint = *waypoints->Child(i);
        // A waypoint's x scale is the road's width.
        const float halfWidth = waypoint.LocalScale().x * 0.5f;
        for (const Vector3 side : {waypoint.Right(), -waypoint.Right()}) {
            // From just above the road near its edge, which may be banked, outwards.
            const Vector3 above = waypoint.Position() + side * (halfWidth - 1.0f) + Vector3::up * 10.0f;
            const RayHit road = Physics::RayCast({above, Vector3::down}, 20.0f, ground);
            ASSERT_TRUE(road) << waypoint.Name();
            // No mask is given, so whatever stands first in the way must be the wall. On a level
            // road 20 wide the ray starts 9 from the middle, and the wall must be met more than 1
            // and at most 8 further on, so beyond the road's edge at 10.
            const RayHit hit = Physics::RayCast({road.point + Vector3::up * 0.6f, side}, 8.0f);
            ASSERT_TRUE(hit) << waypoint.Name();
            EXPECT_NE(hit.object->Name().find("InvisibleWall"), std::string::npos) << waypoint.Name();
            EXPECT_GT(hit.distance, 1.0f) << "a wall stands in the road at " << waypoint.Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, BakedTrack,
                         testing::Values("Track1", "Track2", "Track3", "Track4", "Track5", "Track6", "Track7",
                                         "Track8", "Track9", "Track10", "Track11", "Track12"));

}  // namespace
