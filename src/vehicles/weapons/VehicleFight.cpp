#include "vehicles/weapons/VehicleFight.h"

#include <algorithm>

#include "challenges/Challenges.h"
#include "engine/scene/Time.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"

namespace {

// Where a target counts as ahead or behind, as dot products with the owner's own axes.
constexpr float aheadForward = 0.6f;
constexpr float aheadSideways = 0.5f;
constexpr float behindForward = -0.25f;
constexpr float behindSideways = 0.7f;
constexpr float beamBurst = 1.0f;  // seconds: beams hit at once, so their bursts are short

bool SparesTeamMates() {
    const Challenges::Types type = Challenges::currentChallengeData.challengeType;
    return type == Challenges::Types::Menu || type == Challenges::Types::Credits ||
           type == Challenges::Types::Team;
}

}  // namespace

void VehicleFight::Initialize(VehicleScript& aVehicleScript) {
    coolDown *= 0.001f;
    sourceCoolDown = coolDown;
    const VehicleWeapons& weapons = aVehicleScript.weapons;
    if (weapons.HasWeapon("Laser") || weapons.HasWeapon("RailGun") || weapons.HasWeapon("EnergyGun")) {
        primaryCounter = beamBurst;
    }
    sourcePrimaryCounter = primaryCounter;
    myVehicleScript = aVehicleScript;
}

void VehicleFight::SetEnabled(bool aState) {
    const Handle<VehicleScript> owner = myVehicleScript;
    if (owner && owner->IsDrivenBy(Vehicles::Controller::User)) return;
    enabled = aState;
}

bool VehicleFight::SpecialAllowed() const {
    return Challenges::currentChallengeData.challengeType != Challenges::Types::Team;
}

void VehicleFight::Update() {
    const Handle<VehicleScript> owner = myVehicleScript;
    if (!owner || !owner->controller) return;
    VehicleInputController& buttons = *owner->controller;
    deltaTime = Time::Delta();
    primaryCounter = std::max(primaryCounter - deltaTime, 0.0f);
    if (primaryCounter == 0.0f) buttons.primaryFire = false;  // a burst holds the trigger until it is up
    buttons.secondaryFire = buttons.specialFire = false;

    switch (state) {
        case States::Fighting:
            if (Utils::RandomPercentage() > aggro) state = States::Cooldown;  // this frame still fights
            GetTarget(*owner);
            Fight();
            break;
        case States::Cooldown:
            coolDown = std::max(coolDown - deltaTime, 0.0f);
            if (coolDown == 0.0f) {
                state = States::Fighting;
                coolDown = sourceCoolDown;
            }
            break;
        case States::Idle: break;
    }
}

void VehicleFight::Fight() {
    const Handle<VehicleScript> target = targetVehicleScript;
    if (!target) return;
    const SceneObject& me = myVehicleScript->Object();
    const Vector3 offset = target->Object().Position() - me.Position();
    const float distance = offset.Length();
    const Vector3 direction = offset.Normalized();
    forward = Dot(direction, me.Forward());
    left = Dot(direction, me.Right());
    if (forward < behindForward) {
        FireBehind(distance);
    } else if (forward > aheadForward && std::abs(left) <= aheadSideways) {
        FireAhead(distance);
    }
}

void VehicleFight::FireBehind(float aDistance) {
    const VehicleWeapons& weapons = myVehicleScript->weapons;
    if (std::abs(left) > behindSideways || weapons.availability.defensive == 0) return;
    VehicleInputController& buttons = *myVehicleScript->controller;
    if (aDistance <= weapons.ranges.secondary.front()) buttons.secondaryFire = true;
    if (aDistance <= weapons.ranges.special.front() && SpecialAllowed()) buttons.specialFire = true;
}

void VehicleFight::FireAhead(float aDistance) {
    const VehicleWeapons& weapons = myVehicleScript->weapons;
    VehicleInputController& buttons = *myVehicleScript->controller;
    if (aDistance < weapons.ranges.primary.front() && primaryCounter == 0.0f) {
        buttons.primaryFire = true;
        primaryCounter = sourcePrimaryCounter;
    }
    if (aDistance < weapons.ranges.secondary.front()) buttons.secondaryFire = true;
    if (aDistance < weapons.ranges.special.front() && SpecialAllowed()) buttons.specialFire = true;
}

void VehicleFight::GetTarget(VehicleScript& aVehicleScript) {
    const VehicleWeapons& weapons = aVehicleScript.weapons;
    if (!weapons.enabled || !weapons.hasWeapons) return;
    const Handle<VehicleScript> candidate =
        Vehicles::GetClosestTargetInRange(weapons.ranges.minMax[1], aVehicleScript, SparesTeamMates());
    VehicleRaceData& race = aVehicleScript.race;
    if (!candidate) {
        // The lost target stays held here, so every fight after a cool-down that finds no other cools down
        // again at once.
        const Handle<VehicleScript> held = targetVehicleScript;
        if (!held) return;
        std::erase_if(held->race.targetedBy, [&](const Handle<VehicleScript>& aVehicle) {
            return aVehicle.Get() == &aVehicleScript;
        });
        race.target = false;
        race.targetVehicleScript = nullptr;
        state = States::Cooldown;
        return;
    }
    if (candidate.Get() == targetVehicleScript.Get()) return;
    if (const Handle<VehicleScript> old = targetVehicleScript) {
        std::erase_if(old->race.targetedBy, [&](const Handle<VehicleScript>& aVehicle) {
            return aVehicle.Get() == &aVehicleScript;
        });
    }
    targetVehicleScript = candidate;
    candidate->race.targetedBy.emplace_back(aVehicleScript);
    race.target = true;
    race.targetVehicleScript = candidate;
}
