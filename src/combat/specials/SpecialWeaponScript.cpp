/*
 * Runs a special weapon through three states: ready, active for a set time, cooling down. Fire
 * starts the activity, UpdateSpecific then advances one clock per frame, and Deactivate, reached
 * when the time runs out, on Cancel or through Reset, starts the cool-down. The flags active and
 * coolDownActive hold the state. For the player, Activate and Deactivate also swap the car's
 * controller, the camera and the display, so the two must stay paired.
 */
#include "combat/specials/SpecialWeaponScript.h"

#include "challenges/Challenges.h"
#include "engine/input/Input.h"
#include "foundation/Data.h"
#include "foundation/Utils.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/Cameras.h"

namespace {

constexpr float shakeSeconds = 0.3f;
constexpr float pitchVariance = 0.15f;

bool DrivesStandingStill() {
    const Challenges::Types type = Challenges::currentChallengeData.challengeType;
    return type == Challenges::Types::Menu || type == Challenges::Types::Credits;
}

}  // namespace

void SpecialWeaponScript::InitializeSpecific() {
    // An AI vehicle reads its own entry: weapon X is looked up as AIX, so a weapon that both sides
    // use needs both entries.
    const std::string key = IsAI() ? "AI" + weaponName : weaponName;
    specialData =
        Utils::ParseDictionaryToClass(Data::shared.At("SpecialWeapons").d().At(key).d(), SpecialWeaponData{});
    // The clocks count duration and coolDown themselves down to zero, so the full lengths are kept
    // for refilling them.
    specialData.sourceDuration = specialData.duration;
    specialData.sourceCoolDown = specialData.coolDown;
}

bool SpecialWeaponScript::IsAI() const {
    return vehicleScript && vehicleScript->data.isAI;
}

InputPlayer& SpecialWeaponScript::Player() const {
    const int id = vehicleScript && vehicleScript->controller ? vehicleScript->controller->playerID : 0;
    return Input::Player(id);
}

void SpecialWeaponScript::UpdateSpecific() {
    if (active) {
        UpdateActive();
    } else if (coolDownActive) {
        UpdateCoolDown();
    }
    if (vehicleScript) {
        vehicleScript->weapons.ammo.specialAvailable = !coolDownActive;
        vehicleScript->weapons.ammo.specialStateAsPercentage = stateAsPercentage;
    }
}

void SpecialWeaponScript::UpdateActive() {
    CountDownDuration();
    Control();
}

void SpecialWeaponScript::CountDownDuration() {
    // Clamping to exactly 0 makes the equality test below valid. Deactivate leaves duration alone,
    // so the fraction ends at 0, where the cool-down takes it up; 2 seconds left of 8 give 0.25.
    specialData.duration = std::max(specialData.duration - deltaTime, 0.0f);
    if (specialData.duration == 0.0f) Deactivate();
    stateAsPercentage = specialData.duration / specialData.sourceDuration;
}

void SpecialWeaponScript::Control() {
    if (IsAI()) {
        ControlSpecialWeaponAI();
    } else {
        ControlSpecialWeaponUser();
    }
}

void SpecialWeaponScript::UpdateCoolDown() {
    specialData.coolDown = std::max(specialData.coolDown - deltaTime, 0.0f);
    if (specialData.coolDown == 0.0f) {
        coolDownActive = false;
        if (!IsAI() && Challenges::currentChallengeData.challengeState == Challenges::States::Active) {
            Interface::ShowStatus("SpecialAvailable");
        }
    }
    stateAsPercentage = std::max(1.0f - specialData.coolDown / specialData.sourceCoolDown, 0.0f);
}

void SpecialWeaponScript::ControlSpecialWeaponUser() {
    InputPlayer& player = Player();
    lastActiveController = player.LastControllerType();
    if (player.Released("Cancel")) Deactivate();
    if (player.Held("Activate Special") || player.Held("Fire Primary")) {
        FireProjectile(true);
    } else {
        // Called even with no button held: a false action clears the wait in FireInTurn, so the
        // next press fires at once.
        FireProjectile(player.Held("Drift"));
    }
}

void SpecialWeaponScript::Fire(bool anAction) {
    if (anAction && !active && !coolDownActive) Activate();
}

void SpecialWeaponScript::Reset() {
    DeactivateIfActive();
}

void SpecialWeaponScript::DeactivateIfActive() {
    // Without the test, resetting an idle weapon would start a cool-down and hand the player's car
    // back to the User controller.
    if (active) Deactivate();
}

void SpecialWeaponScript::ReloadOverride() {
    if (active || !coolDownActive) return;
    // coolDownActive stays set: the next UpdateCoolDown finds 0, clears the flag and announces the
    // special as after a full wait.
    specialData.coolDown = 0.0f;
    stateAsPercentage = 1.0f;
}

void SpecialWeaponScript::StartActivity() {
    active = true;
    specialData.duration = specialData.sourceDuration;
    specialData.coolDown = specialData.sourceCoolDown;
}

void SpecialWeaponScript::StartCoolDown() {
    active = false;
    coolDownActive = true;
}

void SpecialWeaponScript::HandOverCar() {
    if (!vehicleScript) return;
    vehicleScript->AddController(DrivesStandingStill() ? Vehicles::Controller::Empty
                                                       : Vehicles::Controller::AI);
}

void SpecialWeaponScript::ShowWeaponHud() {
    Input::cursorLocked = true;
    Input::cursorVisible = false;
    Interface::HideGamePanel();
    Interface::ShowSpecialWeaponHud(data.key);
}

void SpecialWeaponScript::Activate() {
    StartActivity();
    if (IsAI()) return;
    HandOverCar();
    Cameras::UpdateSettings(weaponName, cameraObject);
    ShowWeaponHud();
}

void SpecialWeaponScript::Deactivate() {
    StartCoolDown();
    if (IsAI() || !vehicleScript) return;
    vehicleScript->AddController(Vehicles::Controller::User);
    Cameras::UpdateSettings(vehicleScript->data.cameraSetting, vehicleScript->vehicle);
    Input::cursorLocked = false;
    Input::cursorVisible = true;
    Interface::ShowGamePanel();
    if (Challenges::currentChallengeData.challengeType == Challenges::Types::Boss)
        Interface::ShowGameModePanel();
    Interface::HideSpecialWeaponHud(data.key);
}

SceneObject* SpecialWeaponScript::FireInTurn(bool anAction, float aRayLength, bool aSoundPerPoint) {
    if (!anAction) {
        data.rof = 0.0f;
        return nullptr;
    }
    // With sourceRof 0.1 and frames of 0.04 s, a fresh press gives -0.04 and fires; the wait then
    // runs 0.06, 0.02, -0.02, and that third frame fires again. The overshoot is dropped, not
    // carried over.
    data.rof -= deltaTime;
    if (data.rof > 0.0f || !HasFirePoint()) return nullptr;
    ++currentBarrel;
    // With three fire points and currentBarrel starting at -1, the index runs 0, 1, 2, 0. An empty
    // fireDummies must not get this far, as the modulo would divide by zero.
    const size_t index = static_cast<size_t>(currentBarrel) % fireDummies.size();
    SceneObject& point = *fireDummies[index];
    LaunchProjectile(point, point.Forward(), aRayLength);
    PlaySound(aSoundPerPoint ? index : 0, pitchVariance);
    ShowFlash(index);
    data.rof = data.sourceRof;
    return &point;
}

void SpecialWeaponScript::Shake(SceneObject& aFirePoint, Vector3 aDirection, float aPower) {
    if (!IsAI()) Cameras::AddShake(aFirePoint.Position(), shakeSeconds, aDirection, aPower);
}

SceneObject* SpecialWeaponScript::AITarget() const {
    const VehicleScript* current = Vehicles::currentVehicle;
    return current ? &current->Object() : nullptr;
}
