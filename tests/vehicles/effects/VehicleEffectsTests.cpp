/*
 * Checks a car's skid marks, drift smoke and shadow fade without driving the car. The fixture
 * builds an inactive car with two wheels by hand, and its tests pass that car to Initialize, which
 * sizes the per-wheel lists, then call Update with a drift flag and one ground contact per wheel.
 * Results are read straight from the effects' fields. The shadow fade is a static function and
 * needs no car.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/effects/VehicleEffects.h"

namespace {

// A car's model with two wheels, on a car that is never switched on, so that only the effects run.
class VehicleEffectsTest : public testing::Test {
protected:
    // The wheel and radius lists run in parallel and are filled by hand here: index 0 is the left
    // wheel, index 1 the right.
    void SetUp() override {
        Engine::Install(ContentFolder());
        const Handle<SceneObject> object = SceneObject::Create("PlayerA7");
        object->SetActive(false);
        car = object->Add<CarScript>();
        model = SceneObject::Create("A7", object.Get());
        for (const char* name : {"A7Wheel_LF", "A7Wheel_RF"}) {
            car->wheelList.push_back(SceneObject::Create(name, object.Get()));
            car->wheelRadiusList.push_back(0.35f);
        }
    }

    Handle<CarScript> car;
    Handle<SceneObject> model;
};

}  // namespace

TEST_F(VehicleEffectsTest, ASwitchThatIsOffStaysOff) {
    VehicleEffects effects;
    effects.skidMarks = false;
    effects.driftSmoke = false;
    effects.Initialize(*car, *model);
    EXPECT_FALSE(effects.skidMarks);
    EXPECT_FALSE(effects.driftSmoke);
    EXPECT_TRUE(effects.skidMarkLastIndex.empty());
    EXPECT_TRUE(effects.driftSmokeObjects.empty());
    EXPECT_FALSE(effects.skidmarkParent);
    effects.Update(true, false, false, {1, 1}, 0.5f);  // drifting makes no marks

    car->settings.noWheels = true;  // and a vehicle without wheels gets none either
    VehicleEffects bare;
    bare.Initialize(*car, *model);
    EXPECT_FALSE(bare.skidMarks);
    EXPECT_FALSE(bare.driftSmoke);
}

TEST_F(VehicleEffectsTest, MarksAndSmokeOnlyTheWheelsOnTheGround) {
    VehicleEffects effects;
    effects.Initialize(*car, *model);
    ASSERT_EQ(effects.skidMarkLastIndex.size(), 2u);
    ASSERT_TRUE(effects.skidMarkScripts[0] && effects.driftSmokeObjects[0]);

    // Wheel 0 touches the ground, wheel 1 does not. An index of -1 means that the wheel has no
    // strip to continue; a second drifting frame lengthens the strip of wheel 0, so its index has
    // to grow.
    effects.Update(true, false, false, {1, 0}, 0.5f);
    EXPECT_GE(effects.skidMarkLastIndex[0], 0);
    EXPECT_EQ(effects.skidMarkLastIndex[1], -1);
    const int first = effects.skidMarkLastIndex[0];
    effects.Update(true, false, false, {1, 0}, 0.5f);
    EXPECT_GT(effects.skidMarkLastIndex[0], first);
    effects.Update(false, false, false, {1, 1}, 0.5f);  // the drift ends: the next mark starts a new strip
    EXPECT_EQ(effects.skidMarkLastIndex[0], -1);

    // Read after the drift has ended: the wheel that smoked is still emitting, while the one that
    // was in the air during the drift never started.
    EXPECT_TRUE(effects.driftSmokeObjects[0]->emitting);
    EXPECT_FALSE(effects.driftSmokeObjects[1]->emitting);
    EXPECT_FLOAT_EQ(effects.driftSmokeAlpha[1], 0.0f);
}

TEST(VehicleEffectsShadow, FadesBetweenATenthAndHalfAUnitAboveItsRest) {
    // Between 0.1 and 0.5 the fade is linear: at 0.3 half the span is left, (0.5 - 0.3) / 0.4, so
    // 0.9 becomes 0.45. Heights outside the span, negative ones included, clamp to full or to
    // nothing.
    const struct {
        float height, alpha;
    } cases[] = {{-0.2f, 0.9f}, {0.1f, 0.9f}, {0.3f, 0.45f}, {0.5f, 0.0f}, {3.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(VehicleEffects::ShadowAlpha(c.height, 0.9f), c.alpha, 1e-6f) << c.height;
}
