#include "VehicleFixtures.h"
#include "challenges/Challenges.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "interface/garage/VehicleSelectPanelScript.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"

// The A7 as the data builds it: four wheels of radius 0.42 and springs of 4.5 x 30 carry gravity 25 at a
// compression of 25 / 540 = 0.0463, so its root rests 0.08 - 0.0463 = 0.0337 above the ground.
TEST(CarScript, TheStarterCarRestsOnItsSprings) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::Empty, {0.0f, 0.2f, 0.0f});
    ASSERT_EQ(car.wheelList.size(), 4u);
    RunSeconds(4.0f);
    EXPECT_NEAR(car.Object().Position().y, 0.0337f, 0.002f);
    EXPECT_TRUE(car.hovering);
    EXPECT_LT(car.Object().Get<RigidBody>()->Velocity().Length(), 0.01f);
    EXPECT_NEAR(car.Object().Up().y, 1.0f, 1e-4f);
}

// Nitro lifts the target by 35 for 4.5 seconds. From the top speed of 48.13 the speed closes on 72.19 at
// a rate of 0.66 + 0.3 = 0.96 a second, so after 4.5 seconds it reads 72.19 - 24.06 x e^(-0.96 x 4.5) =
// 71.87; then it falls back to 48.13.
TEST(CarScript, NitroRaisesTheTopSpeedForFourAndAHalfSeconds) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::Empty, {0.0f, 0.1f, -1500.0f});
    car.controller->verAxis = 1.0f;
    RunSeconds(20.0f);
    EXPECT_NEAR(ForwardSpeedOf(car.Object()), 48.125f, 0.1f);
    car.Nitro();
    int frames = 0;
    for (; car.nitro && frames < 600; ++frames) RunFrames(1);
    EXPECT_NEAR(frames, 270, 1);
    EXPECT_NEAR(ForwardSpeedOf(car.Object()), 71.87f, 0.3f);
    RunSeconds(12.0f);
    EXPECT_NEAR(ForwardSpeedOf(car.Object()), 48.125f, 0.1f);
}

// With weapons off for the run the pools were never set up; reloading must leave them so, quietly.
TEST(CarScript, ReloadWithWeaponsSwitchedOffDoesNothing) {
    Game::helpers.noWeapons = true;
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::Empty, {0.0f, 0.1f, 0.0f});
    car.Reload();
    EXPECT_EQ(car.weapons.ammo.primaryAmmo, 0);
    EXPECT_FALSE(car.weapons.enabled);
}

TEST(CarScript, UpgradesAndTheDataSetHealthAndSpeed) {
    InstallGameOnFlatGround();
    Challenges::currentChallengeData.aiHealthMultiplier = 2.0f;
    Challenges::currentChallengeData.aiSpeedMultiplier = 1.5f;
    CarScript& player = SpawnCar("A7", Vehicles::Controller::Empty, {0.0f, 0.1f, 0.0f});
    CarScript& opponent = SpawnCar("A7AI3", Vehicles::Controller::AI, {10.0f, 0.1f, 0.0f});
    EXPECT_FLOAT_EQ(player.data.health, 100.0f);
    EXPECT_FLOAT_EQ(player.settings.maxSpeed, 70.0f);
    // A7AI3: engine 4 and armour 1, doubled and sped up by the challenge.
    EXPECT_FLOAT_EQ(opponent.data.health, (100.0f + 25.0f) * 2.0f);
    EXPECT_FLOAT_EQ(opponent.data.damageSteps[0], 250.0f * 0.3333f);
    EXPECT_FLOAT_EQ(opponent.data.damageSteps[1], 250.0f * 0.3333f * 2.0f);
    EXPECT_EQ(opponent.data.tag, "AI1");
    EXPECT_EQ(opponent.Object().Name(), "AI1A7");
    EXPECT_EQ(player.data.cameraBackwardSetting, "A7Backward");
}

// A car on its roof is left alone while it still slides, and put back upright once it rests.
TEST(CarScript, AnOverturnedCarIsRightedOnceItComesToRest) {
    InstallGameOnFlatGround();
    Challenges::currentChallengeData.challengeType =
        Challenges::Types::Menu;  // the garage rights it in place
    CarScript& car = SpawnCar("A7", Vehicles::Controller::Empty, {200.0f, 2.0f, 200.0f});
    car.Object().SetRotation(Quaternion::Euler(0.0f, 0.0f, 180.0f));
    car.rigidBody->SetVelocity({0.0f, 0.0f, 8.0f});
    RunFrames(5);
    EXPECT_EQ(car.recoveries, 0);
    RunSeconds(5.0f);
    EXPECT_EQ(car.recoveries, 1);
    EXPECT_GT(car.Object().Up().y, 0.99f);
    EXPECT_LT(Distance(car.Object().Position(), {200.0f, 0.0f, 200.0f}), 6.0f);
}

TEST(CarScript, AWreckStopsItsFrameUpdateButNotItsPhysics) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 3.0f, 0.0f});
    RunFrames(2);
    car.data.health = 0.0f;
    car.settings.currentSpeed = 123.0f;
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(car.settings.currentSpeed, 123.0f);  // no frame update measured it again
    EXPECT_TRUE(car.controller->IsEnabled());
    EXPECT_LT(car.Object().Position().y, 0.1f);  // it fell and landed on its springs
    EXPECT_TRUE(car.hovering);
}

// In the shop a vehicle that the player has not unlocked is built as a black silhouette, and re-skinned
// once it is bought; an unlocked one keeps its own paint there. (The weapons are mounted after the paint.)
TEST(CarScript, TheShopShowsALockedVehicleInBlackUntilItIsUnlocked) {
    InstallGameOnFlatGround();
    VehicleSelectPanelScript::isShoping = true;
    const auto materials = [](CarScript& aCar) {
        std::vector<Asset<Material>> all;
        std::vector<Handle<SceneObject>> parts = aCar.wheelList;
        parts.push_back(aCar.vehicle);
        for (const Handle<SceneObject>& part : parts) {
            for (const Asset<Material>& material : part->Get<MeshRenderer>()->materials)
                all.push_back(material);
        }
        return all;
    };
    CarScript& locked = SpawnCar("Bison", Vehicles::Controller::Empty, {0.0f, 0.1f, 0.0f});
    CarScript& owned = SpawnCar("A7", Vehicles::Controller::Empty, {10.0f, 0.1f, 0.0f});
    ASSERT_GE(materials(locked).size(), 5u);  // a body and four wheels, each of several materials
    for (const Asset<Material>& material : materials(locked)) EXPECT_EQ(material->color, Color::black);
    for (const Asset<Material>& material : materials(owned)) {
        EXPECT_NE(material->name.find("Player"), std::string::npos) << material->name;  // the car's own copy
    }

    User::progress.unlockedVehicles.push_back("Bison");
    locked.UpdateMat();
    for (const Asset<Material>& material : materials(locked)) {
        EXPECT_EQ(material->color, Color::white);
        EXPECT_TRUE(material->mainTexture);
    }
}
