// How a car takes collisions and damage, dies, shows its wreck, and comes back.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "challenges/Achievements.h"
#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/garage/GarageMarkerScript.h"
#include "combat/effects/Effects.h"
#include "engine/base/Log.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Settings.h"
#include "foundation/TimeLord.h"
#include "interface/Interface.h"
#include "vehicles/CarScript.h"
#include "vehicles/VehicleRespawnScript.h"
#include "vehicles/cameras/Cameras.h"
#include "vehicles/effects/CarOnFireScript.h"
#include "vehicles/effects/VehicleEffects.h"

namespace {
// Touching an object on this layer costs no health, though the collision effect may still show.
constexpr int noDamageLayer = 15;
// Compared with the layer of the collider's object, not of the contact's object, and it silences
// only the effect.
constexpr int noEffectLayer = 9;
constexpr float destructionTimeScale = 0.1f;
constexpr float destructionEase = 0.2f;

bool IsActiveChallenge() {
    return Challenges::currentChallengeData.challengeState == ChallengeStates::Active;
}

ChallengeTypes ChallengeType() {
    return Challenges::currentChallengeData.challengeType;
}
}  // namespace

void CarScript::OnContactBegin(const Contact& aContact) {
    Log::Info("============================={}", aContact.object ? aContact.object->Name() : "None");
    TakeCollision(aContact);
}

// Damage and effect are decided separately, and a contact without an object counts as harmful. The
// hit goes through `Damage`, so a collision can kill the car before its effect is set.
void CarScript::TakeCollision(const Contact& aContact) {
    if (destroyed || taggedForDestruction) return;
    const float damage = CollisionDamage(aContact);
    if (!aContact.object || aContact.object->Layer() != noDamageLayer) {
        DamageData hit;
        hit.type = DamageTypes::Vehicle;
        hit.throughCollision = true;
        hit.sender = aContact.colliderObject;
        hit.target = &Object();
        hit.damage = damage;
        Damage(hit);
    }
    const bool showsEffect = !aContact.colliderObject || aContact.colliderObject->Layer() != noEffectLayer;
    if (showsEffect && effects) effects->SetCollisionEffect(aContact, true, damage);
}

// A lasting contact costs no health; only its effect follows the car's speed.
void CarScript::OnContactStay(const Contact& aContact) {
    if (effects) effects->UpdateCollisionEffect(aContact, settings.currentSpeedPerc);
}

void CarScript::OnContactEnd(const Contact& aContact) {
    if (effects) effects->SetCollisionEffect(aContact, false, 0.0f);
}

bool CarScript::Damage(const DamageData& aDamageData) {
    // A wreck is out of the game: a late hit through a held reference must not kill it twice.
    if (destroyed) return false;
    // A hit of 55 on 40 health leaves 0, not -15, and 0 is what `LoseHealth` takes as death.
    return LoseHealth(std::max(data.health - aDamageData.damage, 0.0f), aDamageData);
}

// Returns true only when this loss kills the car. A fatal loss skips `UpdateDamage`, so the damage
// state stays as it was until the car is revived.
bool CarScript::LoseHealth(float aHealthLeft, const DamageData& aDamageData) {
    data.health = aHealthLeft;
    data.healthAsPercentage = data.maxHealth > 0.0f ? data.health / data.maxHealth : 0.0f;
    if (data.health <= 0.0f) return Die(aDamageData);
    UpdateDamage();
    return false;
}

void CarScript::UpdateDamage() {
    const int state = DamageStateFor(data.health, data.damageSteps);
    // Objects and effects change only when a step is crossed. State 2 lies below the first step, 1
    // below the second and 0 from there up: with steps of 30 and 60, a health of 45 gives 1.
    if (state == data.damageState) return;
    data.damageState = state;
    // The horse has no damage objects, only smoke.
    if (damageObj) damageObj->SetActive(state == 1);
    if (damageObj1) damageObj1->SetActive(state == 2);
    if (state == 0) {
        damageEffects.Destroy();
        return;
    }
    if (!damageEffects.effect && damageReferenceObject) {
        damageEffects.Initialize(*damageReferenceObject, "Car/CarDamageEffects_Prefab");
    }
    damageEffects.SetState(state == 2 ? VehicleDamageEffects::States::Full
                                      : VehicleDamageEffects::States::Smoke);
}

Handle<SceneObject> CarScript::Explode() {
    return Effects::ExplodeCar(data.vehicle, Object());
}

// Only AI cars in a boss or credits challenge; the player's car gets its respawn delay even there.
bool CarScript::StaysDead() const {
    const ChallengeTypes type = ChallengeType();
    return data.isAI && (type == ChallengeTypes::Boss || type == ChallengeTypes::Credits);
}

// Runs the whole death in order: the car is marked and its wreck made, the camera and slow motion
// follow if the death matters to the player, a respawn is arranged, and the challenge is told
// last.
bool CarScript::Die(const DamageData& aDamageData) {
    // Set before anything else, so that a hit arriving during the steps below is turned away by
    // `Damage` and `TakeCollision`.
    destroyed = taggedForDestruction = true;
    weapons.Reset();
    const Handle<SceneObject> wreck = Explode();
    damageEffects.Destroy();
    if (carOnFireScript) carOnFireScript->Deactivate();

    const ChallengeData& challenge = Challenges::currentChallengeData;
    const bool isCurrent = Vehicles::currentVehicle.Get() == this;
    // The spectacle is kept for the current vehicle, or the boss of a boss challenge, and only
    // while the challenge is active.
    if (IsActiveChallenge() &&
        (isCurrent || (data.isBoss && challenge.challengeType == ChallengeTypes::Boss))) {
        ShowDestruction(wreck.Get());
    }

    // The sender may be a part of a car, such as the collider's object that `TakeCollision`
    // passes, so the vehicle is looked for among its parents.
    const Handle<VehicleScript> sender =
        aDamageData.sender ? aDamageData.sender->GetInParents<VehicleScript>() : nullptr;
    float delay = static_cast<float>(data.isAI ? challenge.aiRespawnDelay : challenge.playerRespawnDelay);
    if (StaysDead()) {
        const bool rammed = aDamageData.type == DamageTypes::Vehicle && aDamageData.throughCollision;
        if (rammed && sender && sender == Vehicles::currentVehicle)
            Achievements::UpdateAchievement("FENDER BENDER");
        // A car that stays dead will not end the slow motion through `Respawn`, so the current car
        // does it. `ResetDestruction` then uses that car's camera setting and brings the view back
        // to it. The delay is in milliseconds: 3000 becomes 3 seconds.
        if (auto* current = dynamic_cast<CarScript*>(Vehicles::currentVehicle.Get())) {
            current->StartRoutine(current->HoldResetDestruction(challenge.aiRespawnDelay / 1000.0f),
                                  "HoldResetDestruction");
        }
        // Replaces the challenge's delay for the respawn script.
        delay = -1.0f;
    }

    if (Vehicles::parentObject) {
        // The script is placed on the vehicles' common parent, not on the car, so `DestroyVehicle`
        // has to remove it separately.
        vehicleRespawnScript = Vehicles::parentObject->Add<VehicleRespawnScript>();
        vehicleRespawnScript->Initialize(*this, delay);
    }
    // A car that dies by its own doing, or by anything other than a vehicle hit, has no killer.
    VehicleScript* killer =
        aDamageData.type == DamageTypes::Vehicle && sender.Get() != this ? sender.Get() : nullptr;
    Challenges::VehicleDestroyed(killer, *this);
    return true;
}

// Whatever this changes, `ResetDestruction` must undo: the flag, the camera, the time scale and
// the closed panels.
void CarScript::ShowDestruction(SceneObject* aDestroyedCar) {
    resetDestruction = true;
    if (aDestroyedCar) Cameras::UpdateSettings(data.isBoss ? "DieBoss" : "Die", aDestroyedCar);
    TimeLord::Manipulate(destructionTimeScale, destructionEase, TimeLord::EaseTypes::In);
    Interface::CloseAll();
}

Routine CarScript::HoldResetDestruction(float aDuration) {
    // Real time, or slow motion would stretch the wait tenfold.
    co_await RealSeconds(aDuration);
    ResetDestruction();
}

void CarScript::ResetDestruction() {
    resetDestruction = false;
    Cameras::UpdateSettings(data.cameraSetting, vehicle.Get());
    TimeLord::ResetTime();
    // Camera and time are restored in any case, but the panels come back only while the challenge
    // still runs.
    if (!IsActiveChallenge()) return;
    Interface::ShowGamePanel();
    if (ChallengeType() != ChallengeTypes::Boss) return;
    // The end of a boss battle is acted on here, after the slow motion, rather than at the moment
    // of death.
    if (Challenges::currentChallengeProgressData.IsBossBattleOver()) {
        Challenges::EndChallenge();
    } else {
        Interface::ShowGameModePanel();
    }
}

// Health is restored before `UpdateDamage`, which derives the state from it and so clears the
// damage objects and smoke.
void CarScript::Revive() {
    destroyed = taggedForDestruction = false;
    data.health = data.maxHealth;
    data.healthAsPercentage = 1.0f;
    Stop();
    UpdateDamage();
}

// The car is revived and moved first, so that when `ResetDestruction` returns the camera, it finds
// the car whole and in its new place.
void CarScript::Respawn() {
    Revive();
    switch (ChallengeType()) {
        case ChallengeTypes::Credits:
            if (Challenge37Script::instance) Challenge37Script::instance->ResetVehicle();
            break;
        case ChallengeTypes::Menu: RespawnInGarage(); break;
        default: Relocate(RelocateTypes::WaypointOffset); break;
    }
    if (resetDestruction) ResetDestruction();
    if (effects) effects->Reset();
    // With this setting on, an AI car that has run out of either kind of ammunition reloads on its
    // return.
    if (data.isAI && Settings::gameSpecifics.WelcomeToHell) {
        const VehicleWeaponsAmmo& ammo = weapons.ammo;
        if (ammo.GetAmmo(Weapons::Types::Primary) == 0 || ammo.GetAmmo(Weapons::Types::Secondary) == 0)
            Reload();
    }
}

void CarScript::RespawnInGarage() {
    if (Interface::markerScript) Interface::markerScript->DeActivate();
    if (IsDrivenBy(Vehicles::Controller::User)) {
        // The user's car goes to the free-roaming spot, the others to the one for their team
        // position: position 2 gives "TeamSelect2_Dummy".
        Relocate(RelocateTypes::Dummy, "FreeRoaming_Dummy");
    } else {
        Relocate(RelocateTypes::Dummy, fmt::format("TeamSelect{}_Dummy", data.teamPosition));
    }
}

// Unlike `Revive`, this neither clears the destroyed flags nor stops the car.
void CarScript::Repair() {
    data.health = data.maxHealth;
    data.healthAsPercentage = 1.0f;
    UpdateDamage();
}

// A car has one fire script at a time. Further burning objects join it, and the sender is used
// only when the script is created.
void CarScript::LiarLiarWheelOnFire(VehicleScript* aSenderVehicleScript, SceneObject& anObject) {
    if (carOnFireScript) {
        carOnFireScript->AddObject(anObject);
        return;
    }
    carOnFireScript = Object().Add<CarOnFireScript>();
    carOnFireScript->Initialize(*this, aSenderVehicleScript, anObject);
}

// The respawn script goes first, since it was initialised with this car and would otherwise
// outlive it on the common parent.
void CarScript::DestroyVehicle() {
    if (vehicleRespawnScript) vehicleRespawnScript->Destroy();
    if (effects) effects->Destroy();
    Vehicles::DeRegister(*this);
    Object().Destroy();
}
