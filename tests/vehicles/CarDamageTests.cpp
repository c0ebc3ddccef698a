/*
 * Checks how cars lose health, change damage state, recover and are put back on the ground. The
 * rule tests call CarScript's static functions with plain numbers. The others build an inactive
 * car through DormantCar and call one operation directly, without running frames, so a changed
 * value comes from that call and not from driving or physics steps.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/runtime/Engine.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/HorseScript.h"

namespace {

class CarDamageTest : public testing::Test {
protected:
    void SetUp() override { Engine::Install(ContentFolder()); }

    // A car that is never switched on, so that only the operations under test run.
    template <class T = CarScript>
    Handle<T> DormantCar(float aHealth) {
        const Handle<SceneObject> object = SceneObject::Create("Car");
        // Switched off before the component is added, so the car is never active, not even for a
        // moment.
        object->SetActive(false);
        const Handle<T> car = object->Add<T>();
        car->data.maxHealth = 90.0f;
        car->data.health = aHealth;
        car->data.damageSteps = {30.0f, 60.0f};
        return car;
    }
};

}  // namespace

// Only the part of the velocity along the normal counts, whatever its sign: 24 x 0.0416675 is
// about 1.0 both ways, while 20 along x against a normal along z gives 0.
TEST(CarDamageRules, CountTheImpactAlongTheNormal) {
    const struct {
        Vector3 relativeVelocity, normal;
        float damage;
    } cases[] = {
        {{0, 0, -24}, {0, 0, 1}, 24.0f * 0.0416675f},  // head on at 24: about a point
        {{0, 0, 24}, {0, 0, 1}, 24.0f * 0.0416675f},
        {{20, 0, 0}, {0, 0, 1}, 0.0f},  // a scrape along a wall
    };
    for (const auto& c : cases) {
        Contact contact;
        contact.relativeVelocity = c.relativeVelocity;
        contact.normal = c.normal;
        EXPECT_NEAR(CarScript::CollisionDamage(contact), c.damage, 1e-5f);
    }
}

TEST(CarDamageRules, SmokeBelowTwoThirdsAndBurnBelowOneThird) {
    const std::array<float, 2> steps{100.0f / 3.0f, 200.0f / 3.0f};
    const struct {
        float health;
        int state;
    } cases[] = {{100.0f, 0}, {200.0f / 3.0f, 0}, {66.0f, 1}, {100.0f / 3.0f, 1}, {33.3f, 2}, {0.0f, 2}};
    for (const auto& c : cases) EXPECT_EQ(CarScript::DamageStateFor(c.health, steps), c.state) << c.health;
}

TEST_F(CarDamageTest, AWreckTakesNoFurtherDamage) {
    const Handle<CarScript> car = DormantCar(0.0f);
    car->destroyed = car->taggedForDestruction = true;
    DamageData hit{.damage = 50.0f};
    EXPECT_FALSE(car->Damage(hit));
    EXPECT_FLOAT_EQ(car->data.health, 0.0f);

    const Handle<CarScript> alive = DormantCar(90.0f);
    // False here means that the car survived, not that the hit was refused: 90 - 9 leaves 81,
    // which is 0.9 of the maximum of 90.
    EXPECT_FALSE(alive->Damage(hit = {.damage = 9.0f}));
    EXPECT_FLOAT_EQ(alive->data.health, 81.0f);
    EXPECT_FLOAT_EQ(alive->data.healthAsPercentage, 0.9f);
}

TEST_F(CarDamageTest, TheHorseRecoversWithoutTheCarsDamageObjects) {
    const Handle<HorseScript> horse = DormantCar<HorseScript>(10.0f);
    horse->data.damageState = 2;
    horse->Repair();
    EXPECT_FLOAT_EQ(horse->data.health, 90.0f);
    EXPECT_EQ(horse->data.damageState, 0);
    EXPECT_EQ(horse->damageEffects.state, VehicleDamageEffects::States::None);
}

// Put back beside the driving line on a bank, a car stands square to the bank only when there was ground
// under it; one that fell off into nothing comes back level.
TEST_F(CarDamageTest, ACarPutBackBesideTheLineTakesTheBankOnlyFromGroundUnderIt) {
    const Quaternion bank = Quaternion::Euler(0.0f, 0.0f, 20.0f);
    const Handle<SceneObject> ground = SceneObject::Create("Bank");
    // The slab is 1 thick and its centre lies half a unit down along its own tilted axis, so its
    // top face passes through the origin, where the waypoint is.
    ground->SetPose(bank * Vector3{0.0f, -0.5f, 0.0f}, bank);
    ground->SetLocalScale({200.0f, 1.0f, 200.0f});
    ground->Add<BoxCollider>();

    const Handle<CarScript> car = DormantCar(90.0f);
    car->race.waypointData.position = Vector3::zero;
    car->race.waypointData.direction = Vector3::forward;
    car->race.perpVector = Vector3::zero;
    // With no offset from the line, both cases must end exactly on the waypoint, and only the up
    // direction can differ.
    car->race.perpOffset = 0.0f;
    const struct {
        const char* where;
        Vector3 from;
        Vector3 up;
    } cases[] = {
        {"over the bank", {0.0f, 3.0f, 0.0f}, bank * Vector3::up},
        {"over nothing", {500.0f, 3.0f, 0.0f}, Vector3::up},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        SceneObject& object = car->Object();
        // Both cases share one car, so its pose is set afresh and the tilt from the first cannot
        // pass for a result of the second.
        object.SetPose(each.from, Quaternion::identity);
        car->Relocate(VehicleScript::RelocateTypes::WaypointOffset);
        EXPECT_TRUE(Near(object.Position(), Vector3::zero, 1e-3f));
        EXPECT_TRUE(Near(object.Up(), each.up, 1e-3f));
    }
}

TEST_F(CarDamageTest, TheResetButtonSetsACarUprightWhereItIsOutsideARace) {
    const Handle<SceneObject> ground = SceneObject::Create("Ground");
    ground->SetPose({0.0f, -0.5f, 0.0f}, Quaternion::identity);
    ground->SetLocalScale({200.0f, 1.0f, 200.0f});
    ground->Add<BoxCollider>();

    const Handle<CarScript> car = DormantCar(90.0f);
    SceneObject& object = car->Object();
    object.SetPose({3.0f, 2.0f, 4.0f}, Quaternion::Euler(0.0f, 30.0f, 40.0f));
    car->race.enabled = false;
    car->race.perpVector = {50.0f, 0.0f, 50.0f};  // stale, from no race at all
    car->Relocate();
    // The car drops from y = 2 to the slab's top at 0 and keeps x and z, so the stale perpVector
    // had no effect. The roll of 40 degrees goes, while the heading of 30 stays.
    EXPECT_TRUE(Near(object.Position(), {3.0f, 0.0f, 4.0f}, 1e-3f));
    EXPECT_TRUE(Near(object.Up(), Vector3::up, 1e-3f));
    EXPECT_NEAR(object.EulerAngles().y, 30.0f, 1e-2f);

    car->data.health = 0.0f;  // a wreck stays where it lies
    object.SetPosition({3.0f, 5.0f, 4.0f});
    car->Relocate();
    // A y still at 5 shows that the car was not dropped to the ground at 0 as before.
    EXPECT_TRUE(Near(object.Position(), {3.0f, 5.0f, 4.0f}));
}
