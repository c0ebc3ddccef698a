#include <cmath>

#include "VehicleFixtures.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/TestSupport.h"

// The springs balance gravity where 4 wheels x strength 4.5 x multiplier 30 x compression = 25, so each
// ray is 25 / 540 = 0.0463 short of its full length, the wheel radius + hoverOffset 0.08. The ray starts a
// radius above the root, so the root rests 0.08 - 0.0463 = 0.0337 above the ground.
TEST(HoverDrive, DefaultCarRestsWhereTheSpringsCarryItsWeight) {
    InstallFlatGround();
    ASSERT_FLOAT_EQ(Physics::Gravity().y, -25.0f);
    TestDriver& car = PlaceTestCar("A7", {0.0f, 0.4f, 0.0f});
    RunSeconds(4.0f);
    EXPECT_NEAR(car.Object().Position().y, 0.0337f, 0.002f);
    EXPECT_TRUE(car.drive.hovering);
    EXPECT_FLOAT_EQ(car.drive.GroundedShare(), 1.0f);
    EXPECT_LT(car.Object().Get<RigidBody>()->Velocity().Length(), 0.01f);
}

// Drive and drag balance where (target - s) x gain = s x drag, with the gains and drag scaled by 30:
// forward (70 - s) x 0.66 = 0.3 s gives 48.13; reverse (-35 - s) x 0.63 = 0.3 s gives -23.71; nitro
// raises the target by 35, and (105 - s) x 0.66 = 0.3 s gives 72.19. Auto-drive aims at a quarter:
// (17.5 - s) x 0.66 = 0.3 s gives 12.03.
TEST(HoverDrive, TopsOutWhereDriveAndDragBalance) {
    const struct {
        const char* name;
        float throttle;
        bool nitro, autoDrive;
        float speed;
    } cases[] = {{"forward", 1.0f, false, false, 48.125f},
                 {"reverse", -1.0f, false, false, -23.71f},
                 {"nitro", 1.0f, true, false, 72.19f},
                 {"auto-drive", 0.0f, false, true, 12.03f}};
    InstallFlatGround();
    float x = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver& car = PlaceTestCar("A7", {x, 0.1f, 0.0f});
        x += 20.0f;
        car.drive.nitro = c.nitro;
        car.controller->verAxis = c.throttle;
        car.controller->autoDrive = c.autoDrive;
        RunSeconds(25.0f);
        EXPECT_NEAR(ForwardSpeedOf(car.Object()), c.speed, 0.15f);
        car.Object().Destroy();
    }
}

// Positive steering turns +z towards +x, to the driver's right.
TEST(HoverDrive, SteeringRightTurnsRightAndBackwardsTheOtherWay) {
    InstallFlatGround();
    TestDriver& forward = PlaceTestCar("A7", {0.0f, 0.1f, 0.0f});
    TestDriver& backward = PlaceTestCar("A7", {50.0f, 0.1f, 0.0f});
    forward.controller->verAxis = 1.0f;
    backward.controller->verAxis = -1.0f;
    RunSeconds(3.0f);
    forward.controller->horAxis = backward.controller->horAxis = 1.0f;
    RunSeconds(0.5f);
    EXPECT_GT(forward.Object().Forward().x, 0.2f);
    EXPECT_GT(forward.Object().Position().x, 0.5f);
    // In reverse the nose swings left, so the car itself backs away to the right.
    EXPECT_LT(backward.Object().Forward().x, -0.2f);
    EXPECT_GT(backward.Object().Position().x, 50.5f);
}

TEST(HoverDrive, HasNoDriveOrSteeringInTheAir) {
    InstallFlatGround();
    TestDriver& car = PlaceTestCar("A7", {0.0f, 4.0f, 0.0f});
    car.controller->verAxis = 1.0f;
    car.controller->horAxis = 1.0f;
    RunSeconds(0.3f);
    ASSERT_GT(car.Object().Position().y, 2.0f);
    EXPECT_FALSE(car.drive.hovering);
    EXPECT_NEAR(ForwardSpeedOf(car.Object()), 0.0f, 1e-3f);
    EXPECT_NEAR(car.Object().Get<RigidBody>()->AngularVelocity().y, 0.0f, 1e-3f);
}

// A drifting car's grip sits at the drift grip plus one step's recovery, and climbs back by 0.6 a step.
TEST(HoverDrive, DriftLowersTheGripUntilReleased) {
    InstallFlatGround();
    TestDriver& car = PlaceTestCar("A7", {0.0f, 0.1f, 0.0f});
    car.controller->verAxis = 1.0f;
    RunSeconds(2.0f);
    car.controller->drift = true;
    RunFrames(1);
    EXPECT_TRUE(car.drive.vehicleSlip);
    EXPECT_NEAR(car.drive.vehicleAdjGrip, 0.04f * 30.0f + 0.6f, 1e-4f);
    car.controller->drift = false;
    RunSeconds(1.0f);
    EXPECT_FALSE(car.drive.vehicleSlip);
    EXPECT_FLOAT_EQ(car.drive.vehicleAdjGrip, 1.25f * 30.0f);
}
