/*
 * Puts a dome turret, assembled from bare scene objects, through waking, firing and going back to
 * sleep beside the car of a real race. The fixture builds the object tree and places it relative
 * to the car, and the cases then call the script directly. They judge it by its state, by which
 * children are active, by the dome's heading and by the shell lines in the captured log.
 */
#include "../ChallengePlayFixture.h"
#include "challenges/finale/SmallTurretScript.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// A dome turret with the children that it looks up, beside a real car.
class SmallTurretTest : public ChallengePlayTest {
protected:
    void SetUp() override {
        // The race has to be running first, because it supplies the current vehicle that the
        // placement below dereferences.
        ASSERT_TRUE(RunTheFirstRaceAlone());
        const Handle<SceneObject> object = SceneObject::Create("SmallTurret");
        object->SetPosition(Vehicles::currentVehicle->Object().Position() + Vector3{30.0f, 2.0f, 0.0f});
        object->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // its dome faces away from the car
        const Handle<SceneObject> dome = SceneObject::Create("SmallTurretDome", object.Get());
        const Handle<SceneObject> cannon = SceneObject::Create("SmallTurretCannon", dome.Get());
        fireDummy = SceneObject::Create("SmallTurretCannonFire_Dummy", cannon.Get());
        eye = SceneObject::Create("SmallTurretEye", object.Get());
        field = SceneObject::Create("SmallTurretForceField", object.Get());
        // The script goes on last, when the children that it looks up are all in place.
        turret = object->Add<SmallTurretScript>();
        this->dome = dome;
    }

    Handle<SmallTurretScript> turret;
    Handle<SceneObject> dome, eye, field, fireDummy;
};

}  // namespace

TEST_F(SmallTurretTest, SleepsBehindItsFieldThenFiresVolleysOfSeven) {
    EXPECT_EQ(turret->state, SmallTurretScript::States::Sleep);
    EXPECT_TRUE(field->IsActiveSelf());
    EXPECT_FALSE(eye->IsActiveSelf());
    turret->Activate();
    // 5.9 s ends just short of the first shell. The 6.6 s that follow take in the whole volley,
    // and 7.0 s more reach 19.5 s, half a second into the second volley, hence exactly one further
    // shell.
    RunFrames(static_cast<int>(5.9f / frameTime));
    EXPECT_EQ(log.Count("Fire shell here!"), 0);
    EXPECT_FALSE(field->IsActiveSelf());
    RunFrames(static_cast<int>(6.6f / frameTime));  // 12.5 s after waking
    EXPECT_EQ(log.Count("Fire shell here!"), SmallTurretScript::shellsPerVolley);
    RunFrames(static_cast<int>(7.0f / frameTime));  // the next volley opens 19 s after waking
    EXPECT_EQ(log.Count("Fire shell here!"), SmallTurretScript::shellsPerVolley + 1);
    turret->DeActivate();
    // The volley is stopped after its first shell. 15 s would be ample for its other six, so the
    // unchanged count shows that it was cut off.
    RunFrames(static_cast<int>(15.0f / frameTime));
    EXPECT_EQ(log.Count("Fire shell here!"), SmallTurretScript::shellsPerVolley + 1);
    EXPECT_TRUE(field->IsActiveSelf());
}

TEST_F(SmallTurretTest, TheDomeTurnsTowardTheCarOnlyWhileFiring) {
    const Vector3 rest = dome->Forward();
    turret->Activate();
    RunFrames(static_cast<int>(6.5f / frameTime));
    ASSERT_EQ(turret->state, SmallTurretScript::States::Fire);
    const Vector3 toCar = Vehicles::currentVehicle->Object().Position() - dome->Position();
    // Height is dropped so that only the heading is compared; a dot product above 0.99 means
    // within about 8 degrees.
    const Vector3 level = Vector3{toCar.x, 0.0f, toCar.z}.Normalized();
    EXPECT_LT(Dot(rest, level), 0.5f);  // it really had to turn
    EXPECT_GT(Dot(dome->Forward(), level), 0.99f);
    turret->DeActivate();
    RunFrames(200);
    EXPECT_GT(Dot(rest, dome->Forward()), 0.999f);
}

// Each shell leaves the cannon with a flash of its muzzle's particles, not only a light.
TEST_F(SmallTurretTest, EachShellFlashesAtTheMuzzle) {
    // SetUp puts no particles under the fire dummy, so a system found here came with the turret
    // script. The search takes in inactive objects because the flash need not be active before a
    // shell is fired.
    const Handle<ParticleSystem> flash =
        fireDummy->GetInChildren<ParticleSystem>(SceneObject::Search::IncludeInactive);
    ASSERT_TRUE(flash);
    EXPECT_FALSE(flash->IsPlaying());
    turret->Fire();
    EXPECT_TRUE(flash->IsPlaying());
}
