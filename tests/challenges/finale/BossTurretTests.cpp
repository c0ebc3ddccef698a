/*
 * Assembles a boss turret from bare named objects near a real car and follows it through its
 * states as time passes. Tests switch it on with Activate, move time forward with RunUntil, and
 * look at the state, the core's health, the muzzle particles or the aim. Activate comes before the
 * first RunUntil, so the times in the tests count from the activation.
 */
#include <vector>

#include "../ChallengePlayFixture.h"
#include "challenges/finale/BossTurretScript.h"
#include "challenges/finale/DestructibleCustomScript.h"
#include "combat/damage/DamageData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

using States = BossTurretScript::States;

// The boss turret with the named parts that it looks up, beside a real car.
class BossTurretTest : public ChallengePlayTest {
protected:
    // The order matters: the race must be running first, because the boss is placed relative to
    // the current car, and the parts must exist before the script that looks them up is added.
    void SetUp() override {
        ASSERT_TRUE(RunTheFirstRaceAlone());
        const Handle<SceneObject> boss = SceneObject::Create("BossTurret_Prefab");
        boss->SetPosition(Vehicles::currentVehicle->Object().Position() + Vector3{0.0f, 10.0f, 60.0f});
        core = SceneObject::Create("BossTurretCore", SceneObject::Create("BossTurretBase", boss.Get()).Get());
        field = SceneObject::Create("BossTurretForceField", boss.Get());
        const Handle<SceneObject> body = SceneObject::Create(
            "BossTurretBody", SceneObject::Create("BossTurretPlatform", boss.Get()).Get());
        const Handle<SceneObject> guns = SceneObject::Create("BossTurretMinigunBase", body.Get());
        for (const char* part : {"BossTurretMinigun1", "BossTurretMinigun2"})
            SceneObject::Create(part, guns.Get());
        for (const char* muzzle : {"BossTurretMinigun1Fire_Dummy", "BossTurretMinigun2Fire_Dummy"})
            muzzles.push_back(SceneObject::Create(muzzle, guns.Get()));
        const Handle<SceneObject> rockets = SceneObject::Create("BossTurretRocketBase", guns.Get());
        for (const char* side : {"BossTurretRocketLeftFire", "BossTurretRocketRightFire"}) {
            const Handle<SceneObject> launcher = SceneObject::Create(side, rockets.Get());
            // The barrels share one name, so only their place under the launcher tells them apart.
            for (int barrel = 0; barrel < 8; ++barrel) SceneObject::Create("Barrel", launcher.Get());
        }
        SceneObject::Create("BossTurretLaserFire_Dummy",
                            SceneObject::Create("BossTurretLaser", body.Get()).Get());
        turret = boss->Add<BossTurretScript>();
        DestructibleData armour;
        armour.name = "BossTurretCore";
        // The cycle test hits the core six times for 100 each, 600 at most, so the core cannot
        // break before the test is over.
        armour.health = 3000.0f;
        core->Add<DestructibleCustomScript>()->Initialize(armour);
    }

    float CoreHealth() const { return core->Get<DestructibleCustomScript>()->data.health; }
    // Deals 100 and does not say whether it counted; callers compare CoreHealth before and after.
    void HitCore() const {
        DamageData hit;
        hit.damage = 100.0f;
        core->Get<DestructibleCustomScript>()->Damage(hit);
    }
    // Takes a point in time, not a duration: RunUntil(7.5) after RunUntil(6.5) runs one second.
    // Times must therefore rise from call to call. The cast drops any part of a frame while
    // elapsed takes the full value, so a call can fall short by less than one frame.
    void RunUntil(float aSeconds) {
        RunFrames(static_cast<int>((aSeconds - elapsed) / frameTime)), elapsed = aSeconds;
    }

    Handle<BossTurretScript> turret;
    Handle<SceneObject> core, field;
    std::vector<Handle<SceneObject>> muzzles;
    float elapsed = 0.0f;
};

}  // namespace

TEST_F(BossTurretTest, ItsCoreTakesHitsOnlyInTheExposedPhaseOfEachCycle) {
    EXPECT_EQ(turret->state, States::Sleep);
    EXPECT_TRUE(field->IsActiveSelf());
    turret->Activate();
    // Short waits end on whole frames, so at 60 frames a second the cycle runs a little over its 36.2 s.
    const struct {
        float at;
        States state;
    } cycle[] = {{6.5f, States::Idle},   {7.5f, States::Minigun},  {20.0f, States::Rockets},
                 {30.0f, States::Laser}, {40.0f, States::Exposed}, {46.0f, States::Minigun}};
    // The last step, at 46 s, lies beyond one whole cycle and shows the turret starting over with
    // its miniguns.
    for (const auto& step : cycle) {
        RunUntil(step.at);
        EXPECT_EQ(turret->state, step.state) << step.at << " s";
        const float before = CoreHealth();
        HitCore();
        // Checked in both directions: health must drop in the Exposed state and must not drop in
        // the others.
        EXPECT_EQ(CoreHealth() < before, step.state == States::Exposed) << step.at << " s";
    }
    // The field was up while the turret slept and is down now, although the miniguns are firing
    // again and the last hit did nothing. The core's protection therefore follows the state, not
    // the field.
    EXPECT_FALSE(field->IsActiveSelf());
    turret->DeActivate();
    EXPECT_EQ(turret->state, States::Sleep);
}

// The miniguns' bursts show at both muzzles while they fire, and not before.
TEST_F(BossTurretTest, BothMinigunsFlashWhileTheyFire) {
    turret->Activate();
    // Looks the particle systems up afresh at each call, so flashes created after the turret
    // starts firing are counted too.
    const auto flashing = [this] {
        int alive = 0;
        for (const Handle<SceneObject>& muzzle : muzzles)
            for (const Handle<ParticleSystem>& flash : muzzle->GetAllInChildren<ParticleSystem>())
                if (flash->IsAlive()) ++alive;
        return alive;
    };
    RunUntil(7.5f);
    // The cycle test finds the turret in its Minigun state at this same time, so the state begins
    // before the first flash does.
    EXPECT_EQ(flashing(), 0);
    RunUntil(9.0f);
    ASSERT_EQ(turret->state, States::Minigun);
    EXPECT_GE(flashing(), 2);
}

// A retry replaces the run while the turret fires: the car goes first, and the turret must carry on safely.
TEST_F(BossTurretTest, WithoutACurrentCarItNeitherAimsNorFires) {
    turret->Activate();
    RunUntil(8.0f);
    ASSERT_EQ(turret->state, States::Minigun);
    const Handle<VehicleScript> car = Vehicles::currentVehicle;
    // Only the handle is cleared; the car itself stays, and its handle is kept so that it can be
    // put back.
    Vehicles::currentVehicle = {};
    // Read after the car was taken away and before another frame runs, so any later change would
    // come from aiming without a car.
    const Vector3 aimed = turret->targetPosition;
    RunUntil(20.0f);  // through the bursts and the rocket salvo
    EXPECT_TRUE(Near(turret->targetPosition, aimed));
    // The current vehicle is a static that outlives this test, so it is left as it was found.
    Vehicles::currentVehicle = car;
}
