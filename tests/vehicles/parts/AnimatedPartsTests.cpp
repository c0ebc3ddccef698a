/*
 * Runs the moving parts of special vehicles frame by frame and compares their transforms with
 * values worked out by hand. Curtains and doors share one pattern: child objects are created under
 * names built on the vehicle's, Initialize is given that vehicle name, and SetState starts a
 * motion that RunFrames plays out. The tank tracks instead follow the car's speed share on every
 * frame, and the drill's damage is a plain function of that share. Frame counts assume 60 frames a
 * second.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/parts/CurtainsControllerScript.h"
#include "vehicles/parts/DoorsControllerScript.h"
#include "vehicles/parts/DrillHeadCollisionScript.h"
#include "vehicles/parts/RollingPartsScript.h"

namespace {

class AnimatedPartsTest : public testing::Test {
protected:
    void SetUp() override { Engine::Install(ContentFolder()); }
};

}  // namespace

// A whole motion takes 18 frames, or 0.3 seconds. Closing widens the curtain's x scale from 0 to
// 1, opening narrows it from 1 to 0.
TEST_F(AnimatedPartsTest, CurtainsRestartEachMotionFromItsOwnStart) {
    const Handle<SceneObject> camper = SceneObject::Create("Camper");
    const Handle<SceneObject> left = SceneObject::Create("CamperCurtainLeft", camper.Get());
    const Handle<SceneObject> right = SceneObject::Create("CamperCurtainRight", camper.Get());
    const Handle<CurtainsControllerScript> curtains = camper->Add<CurtainsControllerScript>();
    curtains->Initialize("Camper");

    curtains->SetState(CoverControllerScript::States::Close);
    RunFrames(6);  // 0.1 seconds: a third of the way shut
    EXPECT_NEAR(left->LocalScale().x, 1.0f / 3.0f, 1e-4f);
    // Opening interrupts a curtain that is a third shut. It starts from full width all the same,
    // so one frame later the scale is 1 - 1/18, about 0.944, and not something below 1/3.
    curtains->SetState(CoverControllerScript::States::Open);
    RunFrames(1);  // back to full width, and drawing back from there
    EXPECT_NEAR(right->LocalScale().x, 1.0f - 1.0f / 18.0f, 1e-4f);
    // 17 frames of the motion are left, so 20 run past its end: the width has to stop at 0 instead
    // of going negative, and the state falls back to Idle by itself.
    RunFrames(20);
    EXPECT_FLOAT_EQ(right->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(right->LocalScale().y, 1.0f);
    EXPECT_EQ(curtains->State(), CoverControllerScript::States::Idle);
}

TEST_F(AnimatedPartsTest, DoorsSwingApartAndBack) {
    const Handle<SceneObject> truck = SceneObject::Create("ArmoredTruck");
    const Handle<SceneObject> left = SceneObject::Create("ArmoredTruckDoorLeft", truck.Get());
    const Handle<SceneObject> right = SceneObject::Create("ArmoredTruckDoorRight", truck.Get());
    // Turned before Initialize, so that the swing is measured from the door's own rest angle: 10 -
    // 120 gives -110 when open, and closing returns it to 10, not to 0.
    right->SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    const Handle<DoorsControllerScript> doors = truck->Add<DoorsControllerScript>();
    doors->Initialize("ArmoredTruck");

    doors->SetState(CoverControllerScript::States::Open);
    RunFrames(18);
    EXPECT_NEAR(Angle(left->LocalRotation(), Quaternion::Euler(0.0f, 120.0f, 0.0f)), 0.0f, 0.01f);
    EXPECT_NEAR(Angle(right->LocalRotation(), Quaternion::Euler(0.0f, -110.0f, 0.0f)), 0.0f, 0.01f);
    doors->SetState(CoverControllerScript::States::Close);
    RunFrames(18);
    EXPECT_NEAR(Angle(right->LocalRotation(), Quaternion::Euler(0.0f, 10.0f, 0.0f)), 0.0f, 0.01f);
}

TEST_F(AnimatedPartsTest, OtherVehiclesHaveNothingToMove) {
    const Handle<SceneObject> car = SceneObject::Create("A7");
    const Handle<SceneObject> curtain = SceneObject::Create("CamperCurtainLeft", car.Get());
    const Handle<CurtainsControllerScript> curtains = car->Add<CurtainsControllerScript>();
    curtains->Initialize("A7");
    curtains->SetState(CoverControllerScript::States::Close);
    RunFrames(30);
    EXPECT_FLOAT_EQ(curtain->LocalScale().x, 1.0f);
}

TEST(DrillHead, DealsDamageOnlyGoingForwards) {
    // Damage is 200 times the speed share, so half speed deals 100; standing still or reversing
    // gives 0 and never a negative amount.
    const struct {
        float speedPerc, damage;
    } cases[] = {{1.0f, 200.0f}, {0.5f, 100.0f}, {0.0f, 0.0f}, {-0.5f, 0.0f}, {-1.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DrillHeadCollisionScript::ContactDamage(c.speedPerc), c.damage);
}

TEST_F(AnimatedPartsTest, TankTracksRollWithTheSpeedAndBackwardsInReverse) {
    const Handle<SceneObject> tank = SceneObject::Create("Tank");
    // The tank stays inactive until its cog, track and scripts are all in place, and is switched
    // on after that.
    tank->SetActive(false);
    const Handle<CarScript> car = tank->Add<CarScript>();
    const Handle<SceneObject> cog = SceneObject::Create("TankCog01", tank.Get());
    const Handle<SceneObject> track = SceneObject::Create("TankTrackRight", tank.Get());
    // The test keeps its own pointer to the material it gives the renderer, and reads the scrolled
    // offset back through it.
    auto material = std::make_shared<Material>();
    track->Add<MeshRenderer>()->materials = {material};
    tank->Add<TankTracksScript>();
    tank->SetActive(true);

    // At full speed the texture moves 30 a second and the cog turns 45 degrees a frame. Whole
    // turns drop out of the comparison: 2700 degrees leaves 180. In reverse, -1350 leaves 90 where
    // +1350 would leave 270, so that row also settles the direction.
    const struct {
        float speedPerc, offset, cogPitch;  // after one second
    } cases[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 30.0f, 45.0f * 60.0f}, {-0.5f, -15.0f, -22.5f * 60.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speedPerc);
        // Offset and rotation build up from frame to frame, so both go back to zero before the
        // next speed is tried.
        material->textureOffset = {};
        cog->SetLocalRotation(Quaternion::identity);
        car->settings.currentSpeedPerc = c.speedPerc;
        RunFrames(60);
        EXPECT_NEAR(material->textureOffset.y, c.offset, 1e-3f);
        EXPECT_NEAR(Angle(cog->LocalRotation(), Quaternion::AngleAxis(c.cogPitch, Vector3::right)), 0.0f,
                    0.05f);
    }
}
