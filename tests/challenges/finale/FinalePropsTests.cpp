/*
 * Tests the crawler's sinking door, its rear hatch and the floor that sets the street scrolling.
 * The fixture adds the floor, a street collider and the hatch to the shared scene; the floor case
 * opens the hatch first, then swaps what lies under the real car's wheels and watches the script's
 * tilesMove flag.
 */
#include "FinaleFixture.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/FinaleProps.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// The crawler's hatch and floor on the reduced finale scene.
class FinalePropsTest : public FinaleScriptTest {
protected:
    void SetUp() override {
        FinaleScriptTest::SetUp();
        const Handle<SceneObject> bottom = Scene::Find("Crawler_Prefab/CrawlerBottom");
        floor = SceneObject::Create("CrawlerBottomFloor", bottom.Get());
        floor->Add<BoxCollider>()->SetBox({}, {4.0f, 0.2f, 4.0f});
        street = SceneObject::Create("TileStreet_1")->Add<BoxCollider>();
        hatch = SceneObject::Create("CrawlerBottomRearHatch", bottom.Get())->Add<HatchOpenScript>();
    }
    void OpenHatch() {
        hatch->SetState(HatchOpenScript::States::Open);
        RunFrames(40);
        ASSERT_TRUE(hatch->doorOpen);
    }

    Handle<HatchOpenScript> hatch;
    Handle<SceneObject> floor;
    Handle<BoxCollider> street;
};

}  // namespace

TEST_F(FinalePropsTest, ADoorSinksFifteenUnitsInASecond) {
    const Handle<DoorOpenScript> door = SceneObject::Create("CrawlerTopDoor1")->Add<DoorOpenScript>();
    RunFrames(1);
    const Vector3 closed = door->Object().LocalPosition();
    door->SetState(DoorOpenScript::States::Open);
    // At 60 frames a second this is about 1.17 s, a little more than the door's one second, so it
    // must have come to rest in Idle.
    RunFrames(70);
    EXPECT_TRUE(Near(door->Object().LocalPosition(), closed - Vector3{0.0f, 15.0f, 0.0f}));
    EXPECT_EQ(door->state, DoorOpenScript::States::Idle);
}

TEST_F(FinalePropsTest, WheelsOnTheFloorScrollTheStreetAndBackOnTheStreetStopIt) {
    OpenHatch();
    // Just above the road, so that the wheels' rays meet it first.
    const Vector3 body = Vehicles::currentVehicle->Object().Position();
    const RayHit road = Physics::RayCast(Ray(body, Vector3::down), 50.0f, MaskOf(0));
    ASSERT_TRUE(road);
    const Vector3 under = road.point + Vector3{0.0f, 0.1f, 0.0f};
    floor->SetPosition(under);
    floor->Get<BoxCollider>()->SetBox({}, {12.0f, 0.1f, 12.0f});
    RunFrames(10);
    EXPECT_TRUE(Challenge37Script::instance->tilesMove);

    // The floor drops 1000 units, out of the wheels' reach, and the street takes its exact place
    // with the same box. What the wheels stand on is thus the only difference between the two
    // halves.
    floor->SetPosition(under + Vector3{0.0f, -1000.0f, 0.0f});
    street->Object().SetPosition(under);
    street->SetBox({}, {12.0f, 0.1f, 12.0f});
    RunFrames(10);
    EXPECT_FALSE(Challenge37Script::instance->tilesMove);
}
