/*
 * Adds steering and firing to SpecialWeaponScript for the roof turrets, which differ by a constant
 * Member, and for the tank's cannon. InitializeSpecific finds the moving parts by name and records
 * their rest pose, active frames steer them, clamp the tilt and fire through FireInTurn, and
 * Deactivate puts the pose back. The player's FireProjectile is called from inside the base
 * ControlSpecialWeaponUser, so a shot leaves before that frame's steering, whereas the AI steers
 * first and then fires.
 */
#include "combat/specials/TurretSpecials.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "foundation/Audio.h"
#include "foundation/Extensions.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/cameras/Cameras.h"
#include "vehicles/parts/CurtainsControllerScript.h"
#include "vehicles/parts/DoorsControllerScript.h"

namespace {

using Member = RoofTurretScript::Member;
using Cover = RoofTurretScript::Cover;
using ShakeKind = RoofTurretScript::ShakeKind;

// RoofTurretScript keeps a reference to its Member, not a copy, so these tables must outlive the
// turrets; a temporary would dangle. Flak is the one entry with a separate tilting part, and its
// ray is 100 long against 5000 for the others.
constexpr Member flak{"RoofTurretFlakBody",
                      "RoofTurretFlakCenter_Dummy",
                      "ArmoredTruck",
                      Cover::Doors,
                      30.0f,
                      0.5f,
                      -15.0f,
                      30.0f,
                      100.0f,
                      true,
                      ShakeKind::Backwards,
                      0.1f};
constexpr Member machineGun{
    "RoofTurretMachineGun", "",   "Schoolbus", Cover::None, 40.0f, 0.1f, -20.0f, 30.0f, 5000.0f, true,
    ShakeKind::Random,      0.01f};
constexpr Member rockets{
    "RoofTurretRockets",  "",   "Camper", Cover::Curtains, 60.0f, 0.1f, -20.0f, 30.0f, 5000.0f, true,
    ShakeKind::Backwards, 0.01f};
constexpr Member stickyMines{
    "RoofTurretStickyMines", "",   "Undertaker", Cover::Doors, 40.0f, 0.25f, -20.0f, 30.0f, 5000.0f, false,
    ShakeKind::Backwards,    0.01f};

// The roof turrets use this pair for the player alone, their AI limits being in Member; the main
// gun uses it for both.
constexpr float playerTiltMin = -20.0f;
constexpr float playerTiltMax = 30.0f;
constexpr float mainGunSwing = 0.7f;

// Steering by the kind of controller that the player used last.
float Steer(const InputPlayer& aPlayer, std::optional<ControllerType> aController, const char* aStick,
            float aStickFactor, const char* aMouse, float aMouseFactor, const char* aKeys,
            float aKeysFactor) {
    if (aController == ControllerType::Joystick) return aPlayer.Axis(aStick) * aStickFactor;
    if (aController == ControllerType::Mouse) return aPlayer.Axis(aMouse) * aMouseFactor;
    // An empty aController equals neither kind above, so the keys are the fallback until a
    // controller is known.
    return aPlayer.Axis(aKeys) * aKeysFactor;
}

void ClampTilt(SceneObject& aPart, float aMin, float aMax, bool aZeroY) {
    // An angle of -10 may read back as 350, which a plain clamp to -20..30 would turn into 30;
    // hence the clamp that treats x as an angle.
    Vector3 angles = Vector3Extensions::ClampXAsAngle(aPart.LocalEulerAngles(), aMin, aMax);
    // A part under a swinging body must not keep a swing of its own, which TurnTowards can give
    // it. Pass false where the part itself swings, or its heading is lost.
    if (aZeroY) angles.y = 0.0f;
    angles.z = 0.0f;
    aPart.SetLocalEulerAngles(angles);
}

void TurnTowards(SceneObject& aPart, Vector3 aTarget, float aFactor) {
    // Covers a share of the remaining way per call: with 0.5, a still target 80 degrees off is 40
    // off after one frame and 20 after two.
    aPart.SetRotation(Lerp(aPart.Rotation(), Quaternion::Look(aTarget - aPart.Position()), aFactor));
}

}  // namespace

RoofTurretFlakScript::RoofTurretFlakScript() : RoofTurretScript(flak) {}
RoofTurretMachineGunScript::RoofTurretMachineGunScript() : RoofTurretScript(machineGun) {}
RoofTurretRocketsScript::RoofTurretRocketsScript() : RoofTurretScript(rockets) {}
RoofTurretStickyMinesScript::RoofTurretStickyMinesScript() : RoofTurretScript(stickyMines) {}

bool RoofTurretScript::OnHiddenMount() const {
    return vehicleScript && vehicleScript->data.vehicle == member.hiddenMountVehicle;
}

SceneObject& RoofTurretScript::TiltingPart() const {
    return barrelsHolder ? *barrelsHolder : *cameraObject;
}

void RoofTurretScript::InitializeSpecific() {
    SpecialWeaponScript::InitializeSpecific();
    if (OnHiddenMount()) {
        Object().TurnBy({0.0f, 180.0f, 0.0f});
        SceneObject& vehicle = vehicleScript->Object();
        if (member.cover == Cover::Doors) {
            const Handle<DoorsControllerScript> doors = vehicle.GetOrAdd<DoorsControllerScript>();
            doors->Initialize(vehicleScript->data.vehicle);
            coverController = doors;
        } else if (member.cover == Cover::Curtains) {
            const Handle<CurtainsControllerScript> curtains = vehicle.GetOrAdd<CurtainsControllerScript>();
            curtains->Initialize(vehicleScript->data.vehicle);
            coverController = curtains;
        }
    }
    cameraObject = Utils::FindChild(Object(), member.body);
    if (!cameraObject) {
        Log::Error("[RoofTurretScript] {} lacks {}", weaponName, member.body);
        cameraObject = Object();
    }
    sourceRotation = cameraObject->LocalRotation();
    // Tests the first character: an empty name holds just the terminator, and barrelsHolder then
    // stays unset.
    if (*member.tiltingPart) {
        barrelsHolder = Utils::FindChild(Object(), member.tiltingPart);
        if (barrelsHolder) sourceRotationBarrelsHolder = barrelsHolder->LocalRotation();
    }
}

void RoofTurretScript::ClampTurn() {
    // Elsewhere the turret may swing full circle. A turnLimit of 30 keeps local y within -30 to 30
    // of the mount's heading, which InitializeSpecific has turned to the rear.
    if (!OnHiddenMount()) return;
    const Vector3 angles = cameraObject->LocalEulerAngles();
    cameraObject->SetLocalEulerAngles(
        angles.WithY(Vector3Extensions::ClampAngle(angles.y, -member.turnLimit, member.turnLimit)));
}

void RoofTurretScript::ControlSpecialWeaponUser() {
    SpecialWeaponScript::ControlSpecialWeaponUser();
    if (!cameraObject) return;
    const InputPlayer& player = Player();
    horRot = Steer(player, lastActiveController, "Special Horizontal", 2.0f, "Mouse Horizontal", 0.5f,
                   "Horizontal", specialData.rotateSpeed.x);
    cameraObject->TurnBy({0.0f, horRot, 0.0f});
    verRot = Steer(player, lastActiveController, "Special Vertical", -2.0f, "Mouse Vertical", -0.5f,
                   "Vertical", -specialData.rotateSpeed.y);
    SceneObject& tilting = TiltingPart();
    // The swing comes first because the tilt axis is the body's right side after it. The clamps
    // follow, so a turn too far is cut back within the same frame.
    tilting.TurnAround(tilting.Position(), cameraObject->Right(), verRot);
    ClampTilt(tilting, playerTiltMin, playerTiltMax, false);
    ClampTurn();
}

void RoofTurretScript::ControlSpecialWeaponAI() {
    const SceneObject* target = AITarget();
    if (!target) return;
    TurnTowards(*cameraObject, target->Position(), member.aiSwing);
    if (barrelsHolder) {
        TurnTowards(*barrelsHolder, target->Position(), 0.5f);
        ClampTilt(*barrelsHolder, member.aiTiltMin, member.aiTiltMax, true);
    } else {
        // Here the body is also the part that swings, so its y is kept.
        ClampTilt(*cameraObject, member.aiTiltMin, member.aiTiltMax, false);
    }
    ClampTurn();
    // The trigger is held for as long as there is a target; FireInTurn spaces the shots, and they
    // go where the fire point faces, even while the turret is still swinging round.
    FireProjectile(true);
}

void RoofTurretScript::FireProjectile(bool anAction) {
    SceneObject* point = FireInTurn(anAction, member.rayLength, member.soundPerPoint);
    if (!point) return;
    const Vector3 direction =
        member.shake == ShakeKind::Random ? Random::InsideUnitSphere() : -point->Forward();
    Shake(*point, direction, member.shakePower);
}

void RoofTurretScript::Activate() {
    SpecialWeaponScript::Activate();
    // FireInTurn adds one before it picks, so the first shot comes from fire point 0.
    currentBarrel = -1;
    // Replaces the camera target that the base has just set, so the view tilts with the barrels.
    if (barrelsHolder && !IsAI()) Cameras::UpdateSettings(weaponName, barrelsHolder);
    if (coverController) coverController->SetState(CoverControllerScript::States::Open);
}

void RoofTurretScript::Deactivate() {
    SpecialWeaponScript::Deactivate();
    if (cameraObject) cameraObject->SetLocalRotation(sourceRotation);
    if (barrelsHolder) barrelsHolder->SetLocalRotation(sourceRotationBarrelsHolder);
    if (coverController) coverController->SetState(CoverControllerScript::States::Close);
}

void MainGunScript::InitializeSpecific() {
    SpecialWeaponScript::InitializeSpecific();
    // The parts belong to the vehicle, not to this object, so vehicleScript must be set before
    // this runs.
    SceneObject& vehicle = vehicleScript->Object();
    cameraObject = Utils::FindChild(vehicle, "TankTurret");
    turretBase = Utils::FindChild(vehicle, "TankTurretBase");
    turretGun = Utils::FindChild(vehicle, "TankTurretGun");
    if (!cameraObject || !turretBase || !turretGun) {
        Log::Error("[MainGunScript] {} lacks its turret", vehicleScript->data.vehicle);
        return;
    }
    turretSourceRotation = cameraObject->LocalRotation();
    turretBaseSourceRotation = turretBase->LocalRotation();
    turretGunSourcePosition = turretGun->LocalPosition();
    ClearFirePoints();
    if (const Handle<SceneObject> point = Utils::FindChild(vehicle, "TankTurretGunFire_Dummy")) {
        AddFirePoint(*point, "Effects/MuzzleFlashes/MainGunMuzzleFlash_Prefab",
                     Audio::GetSFX3D("Weapons/MainGun", point, 100.0f));
    }
    localPosition = turretGun->LocalPosition();
}

void MainGunScript::UpdateActive() {
    // The gun is worked before the clock, so the last frame still aims and fires.
    if (turretGun) Control();
    // Cancel may have ended the activity inside Control; counting on could then call Deactivate a
    // second time.
    if (active) CountDownDuration();
}

void MainGunScript::ControlSpecialWeaponUser() {
    SpecialWeaponScript::ControlSpecialWeaponUser();
    const InputPlayer& player = Player();
    const bool mouse = lastActiveController == ControllerType::Mouse;
    const float turn = mouse ? player.Axis("Mouse Horizontal") * 0.5f
                             : player.Axis("Horizontal") * specialData.rotateSpeed.x;
    cameraObject->TurnBy({0.0f, turn, 0.0f});
    const float elevate =
        mouse ? player.Axis("Mouse Vertical") * -0.5f : player.Axis("Vertical") * specialData.rotateSpeed.y;
    turretBase->TurnBy({elevate, 0.0f, 0.0f});
    ClampTilt(*turretBase, playerTiltMin, playerTiltMax, false);
    ReturnBarrel();
}

void MainGunScript::ControlSpecialWeaponAI() {
    const SceneObject* target = AITarget();
    if (!target) return;
    TurnTowards(*cameraObject, target->Position(), mainGunSwing);
    TurnTowards(*turretBase, target->Position(), mainGunSwing);
    ClampTilt(*turretBase, playerTiltMin, playerTiltMax, true);
    ReturnBarrel();
    FireProjectile(true);
}

void MainGunScript::ReturnBarrel() {
    // The share grows with the time since the shot: at frames of 0.03 s it is 0.1, then 0.2 of
    // what is left, leaving 0.72 of the kick. At 0.3 s it reaches 1 and the barrel is exactly at
    // rest; the min stops it there.
    duration = std::min(duration + deltaTime, sourceDuration);
    const float lerp = duration / sourceDuration;
    turretGun->SetLocalPosition(Lerp(turretGun->LocalPosition(), localPosition, lerp));
}

void MainGunScript::FireProjectile(bool anAction) {
    SceneObject* point = FireInTurn(anAction, aimLength, false);
    if (!point) return;
    Shake(*point, -point->Forward(), 0.8f);
    // Measured from the rest position, not the current one, so a shot during the return cannot
    // push the barrel back by more than offsetPosition.
    turretGun->SetLocalPosition(localPosition - offsetPosition);
    duration = 0.0f;
}

void MainGunScript::Activate() {
    SpecialWeaponScript::Activate();
    currentBarrel = -1;
    if (!IsAI() && turretBase) Cameras::UpdateSettings(weaponName, turretBase);
}

void MainGunScript::Deactivate() {
    SpecialWeaponScript::Deactivate();
    if (!turretGun) return;
    cameraObject->SetLocalRotation(turretSourceRotation);
    turretBase->SetLocalRotation(turretBaseSourceRotation);
    // ReturnBarrel no longer runs once the weapon is inactive, so a barrel caught on its way has
    // to be put back here.
    turretGun->SetLocalPosition(turretGunSourcePosition);
}
