#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "support/TestSupport.h"

// The baked garage as the menu pages meet it: the points that they stand cars on and aim cameras from, the
// anchors of the container stacks, and the loop that the AI laps behind the main menu.

namespace {

constexpr LayerMask ground = MaskOf(0);

// The hall's view switcher as the scene file binds it; the game's own lives with the challenges.
class Track0Manager : public Behaviour {
public:
    Handle<SceneObject> viewSelectVehicle;
    Handle<SceneObject> viewSelectVihicle1;
    Handle<SceneObject> hallWall;
    FIELDS(Track0Manager, viewSelectVehicle, viewSelectVihicle1, hallWall)
};

class Track0 : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(ContentFolder() / "Scenes/Track0.scene"))
            GTEST_SKIP() << "no baked Track0 in " << ContentFolder();
        Engine::Install(ContentFolder());
        ComponentRegistry::Add<Track0Manager>();
        const auto load = Scene::Load("Track0");
        for (int frame = 0; frame < 10 && !load->done; ++frame) RunFrames(1);
        ASSERT_TRUE(load->done);
        ASSERT_EQ(load->error, "");
        ASSERT_TRUE(Scene::Find("Track0_Prefab"));
        waypoints = Scene::Find("Track0_Prefab/Waypoints");
        ASSERT_TRUE(waypoints);
    }

    static SceneObject& Named(const std::string& aName) {
        const Handle<SceneObject> object = Scene::Find(aName);
        if (!object) throw std::runtime_error("the garage has no \"" + aName + "\"");
        return *object;
    }

    // The ground under a point, on the layer that relocation and the container stacks look for.
    static RayHit GroundUnder(Vector3 aPoint, float aReach) {
        return Physics::RayCast({aPoint + Vector3::up * 0.5f, Vector3::down}, aReach + 0.5f, ground);
    }

    Handle<SceneObject> waypoints;
};

const std::vector<std::string> carPoints = {
    "FreeRoaming_Dummy", "VehicleSelect_Dummy", "WeaponSelect_Dummy", "UpgradeSelect_Dummy",
    "MainVehicle_Dummy", "TeamSelect1_Dummy",   "TeamSelect2_Dummy",  "TeamSelect3_Dummy",
    "TeamSelect4_Dummy", "StartPosRace001"};

TEST_F(Track0, StandsEveryCarUprightOnBodilessGround) {
    for (const std::string& name : carPoints) {
        const SceneObject& point = Named(name);
        // A car stands on its marker's +z and heads along its +y.
        EXPECT_GT(Dot(point.Forward(), Vector3::up), 0.999f) << name;
        EXPECT_NEAR(point.Up().y, 0.0f, 1e-3f) << name;
        const RayHit hit = GroundUnder(point.Position(), 2.0f);
        ASSERT_TRUE(hit) << name;
        EXPECT_FALSE(hit.body) << name;
        // Start places stand a little above the road and drop onto it.
        EXPECT_GT(point.Position().y - hit.point.y, -0.05f) << name;
        EXPECT_LT(point.Position().y - hit.point.y, 0.5f) << name;
    }
    // The orbit's distance comes from the car's extent along world z.
    for (const char* name : {"VehicleSelect_Dummy", "WeaponSelect_Dummy", "UpgradeSelect_Dummy"})
        EXPECT_GT(std::abs(Named(name).Up().z), 0.999f) << name;
}

TEST_F(Track0, AimsEachPageCameraAtItsCarWithNothingBetween) {
    const std::vector<std::pair<std::string, std::string>> shots = {
        {"ChallengeSelect_Camera", "FreeRoaming_Dummy"}, {"VehicleSelect_Camera", "VehicleSelect_Dummy"},
        {"WeaponSelect_Camera", "WeaponSelect_Dummy"},   {"UpgradeSelect_Camera", "UpgradeSelect_Dummy"},
        {"TeamSelect_Camera", "TeamSelect1_Dummy"},      {"TeamSelect_Camera", "TeamSelect4_Dummy"},
        {"TeamSelect_Camera", "MainVehicle_Dummy"}};
    for (const auto& [cameraName, carName] : shots) {
        const SceneObject& camera = Named(cameraName);
        // At the middle of a car, looked at along the camera's +z.
        const Vector3 car = Named(carName).Position() + Vector3::up * 0.7f;
        const Vector3 toCar = car - camera.Position();
        const float cone = carName.starts_with("TeamSelect") ? 0.85f : 0.97f;
        EXPECT_GT(Dot(camera.Forward(), toCar.Normalized()), cone) << cameraName << " at " << carName;
        EXPECT_FALSE(Physics::RayCast({camera.Position(), toCar.Normalized()}, toCar.Length() - 2.5f))
            << "something stands between " << cameraName << " and " << carName;
    }
}

TEST_F(Track0, BindsTheHallViewsThatThePagesSwitch) {
    const std::vector<Handle<Track0Manager>> managers = Scene::FindAll<Track0Manager>();
    ASSERT_EQ(managers.size(), 1u);
    const Track0Manager& manager = *managers.front();
    ASSERT_TRUE(manager.viewSelectVehicle && manager.viewSelectVihicle1 && manager.hallWall);
    // The standing points must stay visible whichever view is shown.
    for (const Handle<SceneObject>& view :
         {manager.viewSelectVehicle, manager.viewSelectVihicle1, manager.hallWall}) {
        for (const std::string& name : carPoints)
            EXPECT_FALSE(Named(name).IsChildOf(*view)) << name << " under " << view->Name();
    }
}

TEST_F(Track0, AnchorsContainerStacksOnGroundWithinReach) {
    int anchors = 0;
    for (int slot = 1; Scene::Find(fmt::format("Container{}", slot)); ++slot) {
        const SceneObject& anchor = Named(fmt::format("Container{}", slot));
        ++anchors;
        // The stack turns each container a quarter about its x, which must leave it upright.
        EXPECT_GT(Dot(anchor.Forward(), Vector3::up), 0.999f) << anchor.Name();
        const RayHit hit = Physics::RayCast({anchor.Position() + Vector3::up * 10.0f, Vector3::down}, 15.0f);
        ASSERT_TRUE(hit) << anchor.Name();
        EXPECT_EQ(hit.object->Layer(), 0) << anchor.Name();
        EXPECT_NEAR(hit.point.y, anchor.Position().y, 0.05f) << "an obstacle over " << anchor.Name();
    }
    EXPECT_GE(anchors, 12);
}

TEST_F(Track0, LapsALoopOfCloseEvenWaypointsThatFreeRoamCanDriveOnto) {
    const int count = waypoints->ChildCount();
    // The garage's AI looks about 19 waypoints ahead: the loop must be well longer than that.
    ASSERT_GE(count, 60);
    float shortest = 1e9f, longest = 0.0f;
    for (int i = 0; i < count; ++i) {
        const SceneObject& waypoint = *waypoints->Child(i);
        EXPECT_EQ(waypoint.Name(), fmt::format("Waypoint{:03}", i + 1));
        const float gap = Distance(waypoint.Position(), waypoints->Child((i + 1) % count)->Position());
        shortest = std::min(shortest, gap);
        longest = std::max(longest, gap);
        const RayHit hit = GroundUnder(waypoint.Position(), 99.0f);
        ASSERT_TRUE(hit) << waypoint.Name();
        EXPECT_GE(hit.point.y, -1e-3f) << waypoint.Name();
    }
    EXPECT_GT(shortest, 8.0f);
    EXPECT_LT(longest, 12.0f);

    // Out of the hall's door and through the gap in the barriers, to the nearest waypoint, unhindered.
    const Vector3 start = Named("FreeRoaming_Dummy").Position() + Vector3::up * 0.6f;
    Vector3 nearest = waypoints->Child(0)->Position();
    for (int i = 1; i < count; ++i) {
        const Vector3 place = waypoints->Child(i)->Position();
        if (Distance(place, start) < Distance(nearest, start)) nearest = place;
    }
    const Vector3 target = nearest.WithY(start.y);
    // The road's walls face the road, so look from there.
    EXPECT_FALSE(Physics::RayCast({target, (start - target).Normalized()}, Distance(start, target)))
        << "a wall stands between the loop and the hall";
    for (float share = 0.0f; share <= 1.0f; share += 0.05f)
        EXPECT_TRUE(GroundUnder(Lerp(start, target, share), 2.0f)) << "no ground at " << share;
}

TEST_F(Track0, OpensOnSplashShotsThatEndLookingAtTheTurntable) {
    const auto file = Resources::Load<SceneFile>("Prefabs/Tracks/Animations/Track0Animations_Prefab");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Roots().size(), 1u);
    const Handle<SceneObject> holder = file->Roots().front()->Instantiate();
    ASSERT_TRUE(holder->Get<AnimationPlayer>());
    // A shot is named for its length in frames at 30 a second, and the splash lasts 11 seconds.
    int frames = 0;
    for (int i = 0; i <= 3; ++i) {
        const std::string prefix = fmt::format("CameraAnimation0{}_", i);
        Handle<SceneObject> shot;
        for (const Handle<SceneObject>& child : holder->Children())
            if (child->Name().starts_with(prefix)) shot = child;
        ASSERT_TRUE(shot) << prefix;
        frames += std::stoi(shot->Name().substr(prefix.size()));
    }
    EXPECT_GE(frames, 330);

    // Shots look along their local -x. The last of the splash and the garage's own end on the car.
    holder->Get<AnimationPlayer>()->Play();
    holder->Get<AnimationPlayer>()->Advance(100.0f);
    const Vector3 car = Named("VehicleSelect_Dummy").Position();
    for (const Handle<SceneObject>& shot : holder->Children()) {
        if (!shot->Name().starts_with("CameraAnimation03_") && shot->Name() != "CameraAnimationGarage_50")
            continue;
        const Vector3 look = shot->Rotation() * -Vector3::right;
        EXPECT_GT(Dot(look, (car - shot->Position()).Normalized()), 0.97f) << shot->Name();
    }
}

}  // namespace
