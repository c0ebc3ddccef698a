#include "VehicleFixtures.h"
#include "engine/base/Enums.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Utils.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/Vehicles.h"

// Every car of the roster, as the data and its baked model build it, pulls away under full throttle on flat
// ground: wheels that miss the ground, or a body that rests on its belly, leave it standing.

namespace {

std::vector<std::string> RosterCars() {
    std::vector<std::string> names;
    for (const EnumEntry& entry : EnumEntriesOf(Vehicles::Cars{})) {
        if (std::string_view(entry.name) != "Horse")
            names.emplace_back(entry.name);  // the horse runs on legs of its own
    }
    return names;
}

class RosterCar : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(RosterCar, PullsAwayUnderFullThrottle) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar(GetParam(), Vehicles::Controller::Empty, {0.0f, 0.2f, -1500.0f});
    RunSeconds(1.0f);  // settled on its wheels
    const Vector3 start = car.Object().Position();
    car.controller->verAxis = 1.0f;
    RunSeconds(6.0f);
    EXPECT_GT(ForwardSpeedOf(car.Object()), 8.0f);
    EXPECT_GT(Distance(car.Object().Position(), start), 30.0f);
}

// The drill's parts script arms the head when it is added and again when the car sets it up. A second
// collider on the head is not kept clear of the car, and the head, which physics holds still, then pins its
// own car.
TEST(Drill, ArmsItsHeadOnce) {
    InstallGameOnFlatGround();
    CarScript& drill = SpawnCar("Drill", Vehicles::Controller::Empty, {0.0f, 0.2f, -1500.0f});
    const Handle<SceneObject> head = Utils::FindChild(&drill.Object(), "DrillHead");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->GetAll<Collider>().size(), 1u);
    EXPECT_EQ(head->GetAll<RigidBody>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterCar, testing::ValuesIn(RosterCars()),
                         [](const testing::TestParamInfo<std::string>& anInfo) { return anInfo.param; });
