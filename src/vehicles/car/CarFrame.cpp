/*
 * Runs a car's work for each frame and each physics step. The physics step only drives; the frame
 * update measures the speed first, since the wheels, the body's lean and the effects all read it
 * from settings, then takes the player's commands, updates race, fight, weapons and sound, and
 * looks for a car that must be put back on the road before it places the markers. The three
 * recovery checks meet in Recover, which notes the place before the car is moved. A paused game
 * skips the whole frame update.
 */
#include <algorithm>
#include <cmath>

#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "foundation/Settings.h"
#include "vehicles/CarScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"
#include "vehicles/effects/VehicleEffects.h"

namespace {

// km/h on a scale that makes the default car's 48 units a second read as about 90.
constexpr float displaySpeedScale = 0.33f * 3.6f * 1.6f;
constexpr float wheelSpinPerUnit = 60.0f;  // degrees
constexpr float wheelTurnRate = 5.0f;      // of the visual steering, a second
constexpr float wheelTurnRelease = 0.8f;   // a frame, once the player lets go
constexpr float steeringDeadZone = 0.1f;
// A dot product of unit vectors, so 0.3 is a tilt of about 73 degrees.
constexpr float upsideDown = 0.3f;  // the car's up against world up, below which it lies over
constexpr float restingSpeed = 1.0f;
constexpr float fallDepth = -35.0f;
constexpr float markerLift = 0.5f;
constexpr int finaleChallenge = 37;

bool InChallengeOfType(Challenges::Types aType) {
    return Challenges::currentChallengeData.challengeType == aType;
}

}  // namespace

// Negative in reverse, and blind to sideways sliding, since only the part of the velocity along
// the nose counts.
float CarScript::ForwardSpeed() const {
    return Dot(rigidBody->Velocity(), Object().Forward());
}

void CarScript::FixedUpdateSpecific() {
    drive.Step(controller);
}

void CarScript::UpdateSpecific() {
    if (Game::state.paused) return;
    deltaTime = Time::Delta();
    rigidBody->SetCenterOfMass(drive.com);
    ShowSpeed(ForwardSpeed());
    AnimateWheels();
    LeanBody();
    if (IsDrivenBy(Vehicles::Controller::User)) {
        ReadUserCommands();
    } else if (controller) {
        // Without a player the lights follow the controller's state directly, where a player's
        // command toggles them.
        effects->UpdateLightEffects(controller->lights, controller->lights);
    }
    UpdateSystems();
    if (controller) {
        effects->Update(controller->drift, nitro, controller->verAxis < -steeringDeadZone, wheelOnGroundArray,
                        settings.currentSpeedPerc);
    }
    verticalOffset = effects->rayCastHit.distance;
    if (nitro) UpdateNitro();
    isCurrentVehicle = Vehicles::currentVehicle.Get() == this;
    RecoverFromRollOver();
    RecoverFromFall();
    RecoverWhenStuck();
    UpdateMarkers();
}

// With a top speed of 48, a speed of 24 gives a share of 0.5 and a display of 45; the cast drops
// the fraction.
void CarScript::ShowSpeed(float aSpeed) {
    settings.currentSpeed = aSpeed;
    settings.currentSpeedPerc = aSpeed / settings.maxSpeed;
    settings.displaySpeed = static_cast<int>(aSpeed * displaySpeedScale);
}

void CarScript::AnimateWheels() {
    const float dt = deltaTime;
    if (controller) {
        // Full lock from the centre takes 0.2 seconds; inside the dead zone neither branch moves
        // the wheels.
        if (controller->horAxis > steeringDeadZone)
            vehicleWheelTurn = std::min(vehicleWheelTurn + wheelTurnRate * dt, 1.0f);
        if (controller->horAxis < -steeringDeadZone)
            vehicleWheelTurn = std::max(vehicleWheelTurn - wheelTurnRate * dt, -1.0f);
        // Applied once a frame whatever its length: after three frames about half the turn is
        // left.
        if (!controller->horAxisAsBool) vehicleWheelTurn *= wheelTurnRelease;
    }
    vehicleWheelSpin += settings.currentSpeed * wheelSpinPerUnit * dt;
    // One subtraction is enough while a frame adds less than a full turn: 48 units a second over a
    // 60th of a second is 48 degrees.
    if (vehicleWheelSpin > 360.0f) vehicleWheelSpin -= 360.0f;
    if (vehicleWheelSpin < -360.0f) vehicleWheelSpin += 360.0f;

    const float steer = settings.maxWheelTurn * vehicleWheelTurn * settings.turnMultiplier;
    // A second easing, on the angle shown. The clamp keeps a frame longer than 0.2 seconds from
    // overshooting the goal.
    settings.previousWheelTurn +=
        (steer - settings.previousWheelTurn) * std::clamp(wheelTurnRate * dt, 0.0f, 1.0f);
    for (size_t i = 0; i < wheelList.size(); ++i) {
        if (const Handle<SceneObject> wheel = wheelList[i]) {
            // Only the first two wheels of the list steer, so its order matters.
            wheel->SetLocalEulerAngles({vehicleWheelSpin, i < 2 ? settings.previousWheelTurn : 0.0f, 0.0f});
        }
    }
}

void CarScript::LeanBody() {
    const float roll = rigidBody->AngularVelocity().y * settings.banking * settings.currentSpeedPerc;
    // Built from the source rotation and not from the present one, so the lean does not pile up
    // from frame to frame. It vanishes at a standstill.
    vehicle->SetLocalRotation(sourceRotation * Quaternion::AngleAxis(roll, Vector3::forward));
}

void CarScript::ReadUserCommands() {
    if (InChallengeOfType(Challenges::Types::Team)) SwitchTeamMate(true);
    TurnCamera();
    if (controller->lights) effects->UpdateLightEffects(!effects->lightsOn, !effects->lightsOn);
    if (Settings::gameSpecifics.Cheats) ReadDeveloperKeys();
}

void CarScript::SwitchTeamMate(bool aDirectKeys) {
    VehicleInputController& input = *controller;
    if (input.nextTeamMate) Vehicles::SwitchToNextTeamMate(*this);
    if (input.previousTeamMate) Vehicles::SwitchToPreviousTeamMate(*this);
    if (!aDirectKeys) return;
    // Four entries, so teamSize must not be more than four.
    const bool direct[] = {input.teamMate1, input.teamMate2, input.teamMate3, input.teamMate4};
    for (int i = 0; i < Vehicles::teamSize; ++i) {
        if (direct[i]) Vehicles::SwitchToTeamMate(*this, i);
    }
}

void CarScript::TurnCamera() {
    if (Input::Held(Key::LeftShift) || Input::Held(Key::LeftAlt) || !allowInput) return;
    const Handle<CameraScript> camera = Cameras::activeCameraScript;
    // Leaves the camera alone while it chases something else, such as another car.
    if (!camera || camera->chaseFollow.target.Get() != vehicle.Get()) return;
    const std::string& showing = Cameras::activeCameraData->settings;
    const std::string& wanted = controller->backwardCamera ? data.cameraBackwardSetting : data.cameraSetting;
    // The set is applied only when its name changes, not anew in each frame.
    if (showing != wanted) Cameras::UpdateSettings(wanted, vehicle);
}

void CarScript::ReadDeveloperKeys() {
    if (Input::Released(Key::N)) {
        Audio::PlaySFX("Pickups/PickUpNitro");
        Nitro();
    }
    if (Input::Released(Key::U)) Damage(DamageData{.damage = 30.0f});
    if (Input::Released(Key::R)) {
        Reload();
        Repair();
    }
    if (Input::Held(Key::O)) Relocate(RelocateTypes::WaypointOffset);
    if (Challenges::currentChallengeData.index == finaleChallenge) return;
    if (Input::Released(Key::J)) Challenges::CheatEndChallengeVictory();
    if (Input::Released(Key::K)) Challenges::CheatEndChallengeDefeat();
}

void CarScript::UpdateSystems() {
    if (race.enabled) race.Update(Object());
    if (fight.enabled) fight.Update();
    if (weapons.enabled && controller) {
        weapons.Update(controller->primaryFire, controller->secondaryFire, controller->specialFire);
    }
    sound.Update();
}

void CarScript::Recover(RelocateTypes aRelocateType, std::string_view aReason) {
    ++recoveries;
    // Recorded before the move, which would otherwise replace the position and heading with the
    // new ones.
    lastRecovery = {.reason = std::string(aReason),
                    .position = Object().Position(),
                    .forward = Object().Forward(),
                    .lap = race.lap};
    Log::Info("[CarScript] {} put back on the road after waypoint {} of lap {}: {}", Object().Name(),
              race.waypoint, race.lap, aReason);
    // The finale's driving line is the drones' loop inside the crawler: a player who fell off the street or a
    // deck belongs at the stage's reset point, not in the arena or wherever the line's last record left it.
    if (Challenges::currentChallengeData.challengeType == ChallengeTypes::Credits &&
        Challenge37Script::instance && Vehicles::currentVehicle.Get() == this) {
        Challenge37Script::instance->ResetVehicle();
        return;
    }
    Relocate(aRelocateType);
}

void CarScript::RecoverFromRollOver() {
    if (hovering || Dot(Object().Up(), Vector3::up) >= upsideDown) return;
    // Above either limit the car is still tumbling and may yet land on its wheels.
    if (rigidBody->Velocity().Length() > restingSpeed || rigidBody->AngularVelocity().Length() > restingSpeed)
        return;
    Recover(
        InChallengeOfType(Challenges::Types::Menu) ? RelocateTypes::InPlace : RelocateTypes::WaypointOffset,
        "overturned");
}

void CarScript::RecoverFromFall() {
    if (!hovering && race.enabled && race.waypointYDiff <= fallDepth) {
        Recover(RelocateTypes::WaypointOffset, "fallen");
    }
}

void CarScript::RecoverWhenStuck() {
    const Challenges::States state = Challenges::currentChallengeData.challengeState;
    if (state != Challenges::States::Active && state != Challenges::States::Finished) return;
    if (!IsDrivenBy(Vehicles::Controller::AI) || !race.enabled) return;
    WatchForStuck();
}

// Compares two places a whole stuckDuration apart, not the path between them. With 5 seconds and a
// resetDistance of 3, a car that ends 2 units from where the watch began is put back, even if it
// drove in circles; one that ends 20 away makes that spot the new start.
void CarScript::WatchForStuck() {
    if (!allowInput) {
        // Held still, as through the finale's shots, it is not stuck; the watch starts again when it drives.
        race.stuckDuration = race.sourceStuckDuration;
        race.stuckPosition = vehicle->Position();
        return;
    }
    race.stuckDuration = std::max(race.stuckDuration - deltaTime, 0.0f);
    if (race.stuckDuration > 0.0f) return;
    race.stuckDistance = Distance(vehicle->Position(), race.stuckPosition);
    if (race.stuckDistance <= race.resetDistance) {
        Recover(RelocateTypes::WaypointOffset, "stuck");
    } else {
        race.stuckPosition = vehicle->Position();
    }
    race.stuckDuration = race.sourceStuckDuration;
}

void CarScript::UpdateMarkers() {
    const Bounds bounds = renderer->WorldBounds();
    data.boundsCenter = bounds.center;
    data.radius = bounds.extents.Length();
    // The extents are half sizes: with 0.75 in height the marker stands 1.5 + 0.5 = 2 units from
    // the car's origin, along the car's own up, so it tilts with the car.
    data.indicatorWorldPosition =
        Object().Position() + vehicle->Up() * (2.0f * settings.meshBounds.extents.y + markerLift);
}
