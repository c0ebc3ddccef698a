#include "VehicleFixtures.h"
#include "engine/base/Enums.h"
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

INSTANTIATE_TEST_SUITE_P(Roster, RosterCar, testing::ValuesIn(RosterCars()),
                         [](const testing::TestParamInfo<std::string>& anInfo) { return anInfo.param; });
