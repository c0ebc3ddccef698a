/*
 * Sends a MovePack along a two-point path and checks the markers it drops on the way and the place
 * where it stops.
 */
#include "challenges/tracks/MovePack.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

// A path of two points 25 apart over flat ground: markers every ten units from the start, on the ground.
TEST(MovePack, DropsANumberedMarkerOnTheGroundAboutEveryTenUnits) {
    Engine::Install(ContentFolder());
    const Handle<SceneObject> ground = SceneObject::Create("Ground");
    ground->Add<BoxCollider>()->SetBox({0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
    const Handle<SceneObject> path = SceneObject::Create("Path");
    const Handle<WaypointPath> points = path->Add<WaypointPath>();
    for (const float z : {0.0f, 25.0f}) {
        const Handle<SceneObject> point = SceneObject::Create("Point", path);
        // The path runs 2 above the ground, so the height of 0.1 expected of the markers must come
        // from the ground below and not from the path.
        point->SetPosition({0.0f, 2.0f, z});
        points->points.push_back(point);
    }
    const Handle<SceneObject> markers = SceneObject::Create("Markers");
    const Handle<SceneObject> marker = SceneObject::Create("Marker");
    // The template is switched off, so the copies must be switched on, which IsActiveSelf checks
    // below.
    marker->SetActive(false);

    const Handle<MovePack> mover = SceneObject::Create("Mover")->Add<MovePack>();
    // The handles are filled in before any frame runs, so the mover has its path and template from
    // its first update.
    mover->pm = points;
    mover->pointParent = markers;
    mover->wayPointPref = marker;
    RunSeconds(8.0f);

    // Over 25 units the drops fall at 0, 10 and 20; the last 5 units are too short for a fourth.
    ASSERT_EQ(markers->ChildCount(), 3);
    const float expectedZ[] = {0.0f, 10.0f, 20.0f};
    for (int i = 0; i < 3; ++i) {
        const Handle<SceneObject> dropped = markers->Child(i);
        EXPECT_EQ(dropped->Name(), "Waypoint00" + std::to_string(i + 1));
        EXPECT_TRUE(dropped->IsActiveSelf());
        EXPECT_NEAR(dropped->Position().y, 0.1f, 1e-3f);
        EXPECT_NEAR(dropped->Position().z, expectedZ[i], 0.2f);
    }
    // It has stopped at the last point.
    EXPECT_NEAR(mover->Object().Position().z, 25.0f, 0.3f);
}
