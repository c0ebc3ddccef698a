/*
 * Builds the horse from two capsules, an animated model and a character motor, and settles what
 * happens when it is hit, dies and returns. InitializeSpecific runs the setup steps in a fixed
 * order, because later ones read what earlier ones found or loaded. After that the frame update
 * calls KeepCapsulesApart, hits pass through Damage to the shared LoseHealth, and Respawn restores
 * health before it moves the horse back to the road or to its place in the menu.
 */
#include "vehicles/HorseScript.h"

#include <fmt/format.h>

#include "challenges/Challenges.h"
#include "challenges/garage/GarageMarkerScript.h"
#include "combat/effects/Effects.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/Loader.h"
#include "foundation/Utils.h"
#include "interface/Interface.h"
#include "vehicles/effects/VehicleEffects.h"

namespace {
constexpr float skinWidth = 0.08f;  // between the walking capsule and the ground
constexpr float jumpHeight = 2.5f;
}  // namespace

// SetupModel must come before SetupSkin, which repaints the materials handed to the animated mesh
// there, and before SetupHandling and SetupMotor, which read the settings it initialises.
// SetupEffects comes last.
void HorseScript::InitializeSpecific() {
    NameCameraSets();
    SetupBody();
    SetupModel();
    SetupSkin();
    SetupSystems();
    SetupEngine();
    SetupArmor();
    SetupHandling();
    SetupMotor();
    SetupEffects();
}

void HorseScript::SetupBody() {
    SceneObject& self = Object();
    bodyCollider = self.Add<CapsuleCollider>();
    bodyCollider->SetCapsule({0.0f, 1.0f, 0.5f}, 0.55f, 2.0f);
    bodyCollider->SetMaterial(LoadPhysicsMaterial(!data.isAI));
    data.collider = bodyCollider;
    rigidBody = self.Add<RigidBody>();
    // The motor moves the horse, so the body is kinematic and takes no gravity of its own;
    // SetupMotor gives the motor its gravity instead.
    rigidBody->SetKinematic(true);
    rigidBody->useGravity = false;
}

void HorseScript::SetupModel() {
    const Handle<SceneObject> root = &Object();
    horse = Utils::FindChild(root, "HorseMedium");
    horseBip = Utils::FindChild(root, "HorseMedium Bip");
    if (horse) {
        horse->TurnBy({90.0f, 0.0f, 0.0f});
        horse->SetLocalPosition(Vector3::zero);
        animation = horse->GetInChildren<AnimationPlayer>(SceneObject::Search::IncludeInactive);
        meshRenderer = horse->GetInChildren<SkinnedMeshRenderer>(SceneObject::Search::IncludeInactive);
    }
    if (vehicle) {
        // The stiff model only lends its bounds, materials and mounting surface.
        if (const Handle<MeshRenderer> body = vehicle->Get<MeshRenderer>()) {
            body->SetEnabled(false);
            renderer = body;
        }
        sourceRotation = vehicle->LocalRotation();
    }
    settings.Initialize();
    if (meshRenderer) MeasureBody(meshRenderer->WorldBounds());
    // The animated mesh takes over the stiff body's materials here, so SetupSkin then makes this
    // vehicle's copies from them.
    if (meshRenderer && renderer) meshRenderer->materials = renderer->materials;
    damageReferenceObject = Utils::FindChild(root, data.vehicle + "Smoke_Dummy");
}

void HorseScript::SetupSkin() {
    const Asset<Texture> skin =
        Loader::LoadTexture(fmt::format("Cars/Diffuse/{}Skin{}_Texture", data.vehicle, data.skin));
    for (const Handle<Renderer>& part :
         Object().GetAllInChildren<Renderer>(SceneObject::Search::IncludeInactive)) {
        // Renderers of other kinds keep the materials they share.
        if (!dynamic_cast<MeshRenderer*>(part.Get()) && !dynamic_cast<SkinnedMeshRenderer*>(part.Get()))
            continue;
        part->materials = InstantiateMaterials(part->materials, [&](Material& aMaterial) {
            // Only the coat takes the paint; tack and eyes keep their own textures.
            if (skin && aMaterial.mainTexture &&
                aMaterial.mainTexture->name.find("Skin") != std::string::npos) {
                aMaterial.mainTexture = skin;
            }
        });
    }
}

void HorseScript::SetupMotor() {
    SceneObject& self = Object();
    characterController = self.Add<CharacterController>();
    // The centre is raised by the skin width: at 1.08 with a height of 2, the capsule's lower end
    // sits 0.08 above the horse's origin.
    characterController->SetCapsule({0.0f, skinWidth + 1.0f, 0.0f}, 0.55f, 2.0f);
    motor = self.Add<CharacterMotor>();
    motor->maxForwardSpeed = motor->maxSidewaysSpeed = motor->maxGroundAcceleration = settings.maxSpeed;
    motor->maxBackwardsSpeed = settings.maxSpeed * 0.5f;
    // The motor takes gravity as a positive strength, while the physics vector points down with a
    // negative y.
    motor->gravity = std::abs(Physics::Gravity().y);
    motor->jumpHeight = jumpHeight;
}

void HorseScript::KeepCapsulesApart() {
    // The walking capsule would otherwise stand stuck inside the body's own, which takes the hits. The
    // engine forgets the pair whenever the horse is hidden, as it is while it waits to respawn.
    if (capsulesApart || !characterController || !bodyCollider) return;
    Physics::IgnoreCollision(*characterController, *bodyCollider);
    // OnDisable clears this flag, so the first frame after the horse is shown again sets the pair
    // apart once more.
    capsulesApart = true;
}

void HorseScript::SetupEffects() {
    // The horse is silent: its sound is made but never started.
    sound = CarSound();
    damageEffects = VehicleDamageEffects();
    // Effects that exist already are kept and only have their switches set again.
    if (!effects) effects = std::make_unique<VehicleEffects>();
    effects->shadow = false;
    effects->reflections = false;
    effects->driftSmoke = false;
    effects->skidMarks = false;
    if (vehicle) effects->Initialize(*this, *vehicle);
}

void HorseScript::SetupArmor() {
    SetHealth(HealthFromArmor());
}

// Each gain is worked out from its source value, not from the present one, so a repeated call does
// not add the upgrade twice. Level 3 adds 0.003, 0.006 and 0.012.
void HorseScript::SetupHandling() {
    const float level = static_cast<float>(VehicleUpgrades::Level(upgrades.handling));
    settings.accGain = settings.sourceAccGain + level * 0.001f;
    settings.decGain = settings.sourceDecGain + level * 0.002f;
    settings.turnGain = settings.sourceTurnGain + level * 0.004f;
}

// Takes only the control away: the velocity stays as it is, and Stop is what clears it.
void HorseScript::FreezeVehicle(bool aState) {
    if (motor) motor->canControl = !aState;
}

// A wreck refuses the hit. Otherwise the remainder is passed on without a lower limit, so a hit of
// 10 on 5 health hands on -5.
bool HorseScript::Damage(const DamageData& aDamageData) {
    if (destroyed) return false;
    return LoseHealth(data.health - aDamageData.damage, aDamageData);
}

Handle<SceneObject> HorseScript::Explode() {
    return Effects::ExplodeHorse(data.vehicle, Object(), motor ? motor->velocity : Vector3::zero);
}

// Only an AI horse in a boss challenge stays dead.
bool HorseScript::StaysDead() const {
    return data.isAI && Challenges::currentChallengeData.challengeType == ChallengeTypes::Boss;
}

void HorseScript::Stop() {
    if (characterController) characterController->Move(Vector3::zero);
    if (motor) motor->velocity = Vector3::zero;
}

// Stands the horse on the nearest point of the line across the road, facing along the track with
// the ground's normal as up. The race record must be up to date, since both the point and the
// direction come from it.
CarScript::Placement HorseScript::PlacementBesideLine(Vector3 aGroundNormal, bool /*anOverGround*/) const {
    return {race.perpVector, Quaternion::Look(race.waypointData.direction, aGroundNormal)};
}

// Health and flags are restored before UpdateDamage, so that it works from an intact horse, and
// Stop runs before the move, so that no speed from the moment of death is carried to the new
// place.
void HorseScript::Respawn() {
    destroyed = taggedForDestruction = false;
    data.health = data.maxHealth;
    data.healthAsPercentage = 1.0f;
    Stop();
    UpdateDamage();
    if (Challenges::currentChallengeData.challengeType == ChallengeTypes::Menu) {
        if (Interface::markerScript) Interface::markerScript->DeActivate();
        Relocate(RelocateTypes::Dummy, "FreeRoaming_Dummy");
    } else {
        Relocate(RelocateTypes::WaypointOffset);
    }
    // The slow-motion view follows the current vehicle, so another horse's return must not end it.
    if (Vehicles::currentVehicle.Get() == this) ResetDestruction();
}
