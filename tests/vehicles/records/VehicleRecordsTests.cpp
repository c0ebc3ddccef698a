/*
 * Pins down the plain data records behind a vehicle: its driving settings, its upgrade levels and
 * its colour table. No engine or scene is installed, since these records work on their own.
 * Settings must go through Initialize first, because the upgrade calls compute from the source
 * values it prepares.
 */
#include "support/TestSupport.h"
#include "vehicles/records/VehicleSettings.h"
#include "vehicles/records/VehicleUpgrades.h"
#include "vehicles/records/VehiclesColorData.h"

TEST(VehicleSettings, InitializeKeepsTheBoundValuesAndScalesTheForces) {
    VehicleSettings settings;
    settings.Initialize();
    EXPECT_FLOAT_EQ(settings.drag, 0.3f);
    EXPECT_FLOAT_EQ(settings.grip, 37.5f);
    EXPECT_FLOAT_EQ(settings.driftGrip, 1.2f);
    EXPECT_FLOAT_EQ(settings.strength, 135.0f);
    EXPECT_FLOAT_EQ(settings.damping, 9.0f);
    EXPECT_FLOAT_EQ(settings.sourceMaxSpeed, 70.0f);
    EXPECT_FLOAT_EQ(settings.sourceAccGain, 0.022f);
    EXPECT_FLOAT_EQ(settings.sourceDecGain, 0.021f);
    EXPECT_FLOAT_EQ(settings.sourceTurnGain, 1.0f);
}

// Each level of engine adds a unit of top speed; handling adds to the gains before the multiplier.
TEST(VehicleSettings, UpgradesStartFromTheBoundValues) {
    // Upgrades do not pile up: level 3 gives 73 * 1.5 = 109.5, and a later call with level 0 and
    // no multiplier is back at 70. Handling level 2 adds 0.002, 0.004 and 0.008 to the three
    // gains, so the first becomes 0.024 * 30 = 0.72.
    VehicleSettings settings;
    settings.Initialize();
    settings.ApplyEngine(3, 1.5f);
    EXPECT_FLOAT_EQ(settings.maxSpeed, (70.0f + 3.0f) * 1.5f);
    settings.ApplyEngine(0);
    EXPECT_FLOAT_EQ(settings.maxSpeed, 70.0f);
    settings.ApplyHandling(2, 30.0f);
    EXPECT_FLOAT_EQ(settings.accGain, (0.022f + 0.002f) * 30.0f);
    EXPECT_FLOAT_EQ(settings.decGain, (0.021f + 0.004f) * 30.0f);
    EXPECT_FLOAT_EQ(settings.turnGain, (1.0f + 0.008f) * 30.0f);
}

// The copy must own its lists: changing its engine level leaves the source at 2. An empty list
// counts as level 0.
TEST(VehicleUpgrades, CloneCopiesTheLevels) {
    VehicleUpgrades source;
    source.engine = {2, 6};
    VehicleUpgrades copy;
    copy.Clone(source);
    copy.engine[0] = 5;
    EXPECT_EQ(source.engine, (std::vector<int>{2, 6}));
    EXPECT_EQ(copy.engine, (std::vector<int>{5, 6}));
    EXPECT_EQ(VehicleUpgrades::Level({}), 0);
}

TEST(VehiclesColorData, FirstRowOfTheNameDecidesAndMissesAreMagenta) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, magenta{1, 0, 1, 1};
    VehiclesColorData table;
    // A7 appears twice, and the later row must not fill gaps in the first. Index 3 exists in the
    // later row alone and still yields magenta; index 2 gives the first row's blue, not green.
    // Negative indexes and unknown names are misses too.
    table.vehicles = {
        {"A7", {red, green, blue}}, {"Bison", {red, green}}, {"A7", {green, green, green, green}}};
    const struct {
        const char* name;
        int index;
        Color color;
    } cases[] = {{"A7", 2, blue},       {"A7", 3, magenta},  {"A7", -1, magenta},
                 {"Bison", 2, magenta}, {"Bison", 1, green}, {"Tank", 0, magenta}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.index);
        const Color color = table.GetColor(c.name, c.index);
        EXPECT_EQ(std::tie(color.r, color.g, color.b, color.a),
                  std::tie(c.color.r, c.color.g, c.color.b, c.color.a));
    }
}
