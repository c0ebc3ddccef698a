#include "engine/scene/Time.h"
#include "support/TestSupport.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/CameraSettings.h"
#include "vehicles/cameras/CameraShakeData.h"
#include "vehicles/cameras/FieldAccess.h"

TEST(CameraShakeData, ReachesAsFarAsItsPowerWhenGivenNoDirection) {
    const struct {
        Vector3 camera, direction;
        float power;
        float expectedPower, expectedDistance;
    } cases[] = {
        {{0, 0, 5}, {}, 10.0f, 0.5f, 5.0f},        // halfway out of reach
        {{0, 0, 12}, {}, 10.0f, 0.0f, 12.0f},      // beyond it: felt nowhere
        {{0, 0, 5}, {0, 1, 0}, 0.3f, 0.3f, 0.0f},  // a recoil: the power is its size
        {{0, 0, 0}, {}, 10.0f, 1.0f, 0.0f},        // at the source itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camera.z);
        const CameraShakeData shake({0, 0, 0}, 0.0f, 1.0f, c.direction, c.power, c.camera);
        EXPECT_FLOAT_EQ(shake.power, c.expectedPower);
        EXPECT_FLOAT_EQ(shake.distance, c.expectedDistance);
    }
}

TEST(CameraShakeData, SwingsAndDiesAwayAtItsRate) {
    Time::SetScale(0.0f);  // no noise, so the swing alone shows
    CameraShakeData shake({}, 0.5f, 1.0f, {1, 0, 0}, 2.0f, {});
    EXPECT_TRUE(Near(shake.Step(0.5f, 1.0f), {}));  // still waiting for its delay
    // A quarter through: (1 - 0.25) * cos(0.25 * pi) of the power.
    EXPECT_TRUE(Near(shake.Step(0.25f, 1.0f), {2.0f * 0.75f * 0.70710678f, 0, 0}));
    // At twice the rate the swing crosses zero at a quarter already.
    CameraShakeData faster({}, 0.0f, 1.0f, {1, 0, 0}, 2.0f, {});
    EXPECT_TRUE(Near(faster.Step(0.25f, 2.0f), {}));
    shake.Step(0.75f, 1.0f);
    EXPECT_FLOAT_EQ(shake.percentage, 1.0f);
    EXPECT_TRUE(Near(shake.Step(0.1f, 1.0f), {}));
    Time::SetScale(1.0f);
}

TEST(CameraSettings, ConvertTheDataFilesAxes) {
    CameraSettingsMimic mimic;
    mimic.position = {1, 2, 3};  // x, depth, height
    mimic.rotation = {10, 20, 30};
    mimic.intSpeed = 10.0f;
    mimic.Convert();
    EXPECT_TRUE(Near(mimic.position, {1, 3, 2}));
    EXPECT_TRUE(Near(mimic.rotation, {10, 30, 20}));
    EXPECT_FLOAT_EQ(mimic.intSpeed, 0.1f);

    CameraSettingsChaseFollow chase;
    chase.position = {0, -8, 3};
    chase.rotation = {80, 5, 180};  // a pitch of 90 in the data looks level
    chase.Convert();
    EXPECT_TRUE(Near(chase.position, {0, 3, -8}));
    EXPECT_TRUE(Near(chase.rotation, {10, 180, 5}));
    EXPECT_FLOAT_EQ(chase.intSpeed, 1.0f);

    CameraSettingsChaseFollowRace race;
    race.airborneOffset = {0, -1.5f, 1};
    race.yaw = 6.0f;
    race.Convert();
    EXPECT_TRUE(Near(race.airborneOffset, {0, 1, -1.5f}));
    EXPECT_FLOAT_EQ(race.yaw, -6.0f);
    EXPECT_FLOAT_EQ(race.shakePerSecond, 1.0f / 30.0f);
}

TEST(CameraFieldAccess, SetsAndReadsFieldsByTheirKeys) {
    CameraSettingsFollow follow;
    EXPECT_TRUE(FieldAccess::Set(follow, "fov", Cameras::Value(45.0f)));
    EXPECT_FLOAT_EQ(follow.fov, 45.0f);
    EXPECT_TRUE(FieldAccess::Set(follow, "fov", Cameras::Value(50)));  // a whole number fits a float
    EXPECT_FLOAT_EQ(follow.fov, 50.0f);
    EXPECT_TRUE(FieldAccess::Set(follow, "fov", Cameras::Value(std::string("wide"))));  // found, not fitted
    EXPECT_FLOAT_EQ(follow.fov, 50.0f);
    EXPECT_FALSE(FieldAccess::Set(follow, "zoom", Cameras::Value(1.0f)));
    EXPECT_FALSE(FieldAccess::Get(follow, "zoom").has_value());
    EXPECT_EQ(std::get<std::string>(*FieldAccess::Get(follow, "targetName")), "None");

    CameraData data;
    EXPECT_TRUE(FieldAccess::Set(data, "state", Cameras::Value(Cameras::States::LookAt)));
    EXPECT_EQ(data.state, Cameras::States::LookAt);
    EXPECT_FALSE(FieldAccess::Set(data, "fov", Cameras::Value(1.0f)));  // that belongs to a mode
}
