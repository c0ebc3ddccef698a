// The horse's frame: gait, steering, the lean into turns and the fit to the slope.
#include "challenges/Challenges.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Physics.h"
#include "foundation/Game.h"
#include "foundation/Settings.h"
#include "foundation/Utils.h"
#include "vehicles/HorseScript.h"
#include "vehicles/effects/VehicleEffects.h"

namespace {
constexpr float turnRate = 60.0f;  // degrees a second at full steer
constexpr float crossFade = 0.2f;
constexpr float leanDegrees = 15.0f;
constexpr float settleShare = 0.1f;
constexpr float groundRayLength = 100.0f;
constexpr LayerMask groundLayers = 1025;  // layers 0 and 10
constexpr float fallDepth = -35.0f;
// Where the ground ray starts, from the horse's origin; not straight above it, but tuned that way.
constexpr Vector3 groundRayOffset{1.0f, 1.0f, 1.0f};
}  // namespace

// The speed is measured first because the gait, the lean and the effects all read it in the same
// frame. A paused game skips everything, the countdowns included.
void HorseScript::UpdateSpecific() {
    if (Game::state.paused) return;
    deltaTime = Time::Delta();  // the stuck watch counts it down
    KeepCapsulesApart();
    CarryWeapons();

    const Vector3 velocity = motor ? motor->velocity : Vector3::zero;
    settings.currentSpeed = velocity.Length();
    // Without a top speed the share is 0, which avoids a division by zero and leaves the horse
    // idle and upright.
    settings.currentSpeedPerc = settings.maxSpeed > 0.0f ? settings.currentSpeed / settings.maxSpeed : 0.0f;
    ShowSpeed(settings.currentSpeed);

    if (IsDrivenBy(Vehicles::Controller::User)) ReadUser();
    Animate();
    Steer();
    AlignWithGround();

    UpdateSystems();
    const float throttle = controller ? controller->verAxis : 0.0f;
    if (effects) {
        // The third argument is true for a released throttle and for reversing alike, as both lie
        // below 0.1.
        effects->Update(false, nitro, throttle < 0.1f, {}, settings.currentSpeedPerc);
        verticalOffset = effects->rayCastHit.distance;
    }
    if (nitro) UpdateNitro();

    const bool grounded = motor && motor->IsGrounded();
    // The height difference is negative only below height 0, so both conditions must hold: with
    // the waypoint at 10, a horse at -25 reads -35 and is brought back, while one at 5 reads +5. A
    // grounded horse is left alone however deep it stands.
    if (!grounded && race.enabled && race.waypointYDiff <= fallDepth)
        Recover(RelocateTypes::WaypointOffset, "fallen");
    const bool active = Challenges::currentChallengeData.challengeState == ChallengeStates::Active;
    // Unlike a car's, the watch runs with the race record off too, but not once the challenge is over.
    if (active && IsDrivenBy(Vehicles::Controller::AI)) WatchForStuck();
    UpdateMarkers();
}

// The count starts at 1, so the first frame only counts down and the weapons move onto the spine
// from the second. Keeping the world pose leaves them where they were when the parent changes.
void HorseScript::CarryWeapons() {
    if (reParentWeapons > 0) {
        --reParentWeapons;
        return;
    }
    // The weapons ride on the back, so they rise and fall with the stride.
    const Handle<SceneObject> spine = Utils::FindChild(&Object(), "HorseMedium Spine");
    if (spine && weapons.weaponsParent)
        weapons.weaponsParent->SetParent(spine.Get(), SceneObject::Keep::WorldPose);
}

void HorseScript::ReadUser() {
    SwitchTeamMate(false);
    // The horse has no drift, so that input makes it jump.
    if (motor) motor->inputJump = controller->drift;
    TurnCamera();
    if (Settings::gameSpecifics.Cheats) ReadCheats();
}

void HorseScript::ReadCheats() {
    if (Input::Released(Key::N)) Nitro();
    if (Input::Released(Key::U)) {
        // Goes through the ordinary Damage, so repeated presses can kill the horse.
        DamageData hit;
        hit.target = &Object();
        hit.damage = 10.0f;
        Damage(hit);
    }
    if (Input::Released(Key::R)) {
        Reload();
        Repair();
    }
    if (Input::Released(Key::O)) Relocate(RelocateTypes::WaypointOffset);
    if (Input::Released(Key::K)) Challenges::CheatEndChallengeVictory();
    if (Input::Released(Key::L)) Challenges::CheatEndChallengeDefeat();
}

void HorseScript::Animate() {
    const bool grounded = motor && motor->IsGrounded();
    const bool turning = controller && controller->horAxisAsBool;
    const Gait gait = GaitFor(settings.currentSpeedPerc, grounded, turning);
    state = gait.state;
    if (!animation) return;
    const std::string_view clip = ClipName(state);
    // The second test restarts a clip that has stopped although the gait is unchanged.
    if (state != previousState || !animation->IsPlaying(clip)) animation->CrossFade(clip, crossFade);
    animation->SetSpeed(clip, settings.currentSpeed < 0.0f ? -gait.clipSpeed : gait.clipSpeed);
    previousState = state;
}

void HorseScript::Steer() {
    if (!controller || !controller->IsEnabled() || !motor) return;
    SceneObject& self = Object();
    // Going backwards reverses the turn, as steering does in a car that backs up; at a standstill
    // the dot product is 0 and the turn keeps its sign. Full steer over a frame of 0.02 seconds
    // turns the horse 1.2 degrees.
    const float backwards = Dot(motor->velocity, self.Forward()) < 0.0f ? -1.0f : 1.0f;
    self.TurnBy({0.0f, controller->horAxis * turnRate * Time::Delta() * backwards, 0.0f});
    // The model's forward is used because AlignWithGround tilts it to the slope, so the motor is
    // asked to move along the ground. That step runs after this one, so the tilt is the previous
    // frame's.
    const Vector3 forward = vehicle ? vehicle->Forward() : self.Forward();
    motor->inputMoveDirection = forward * controller->verAxis;
}

void HorseScript::AlignWithGround() {
    // In the air the model keeps its last pose.
    if (!vehicle || !motor || !motor->IsGrounded()) return;
    SceneObject& model = *vehicle;
    const RayHit ground = Physics::RayCast(Ray(Object().Position() + groundRayOffset, Vector3::down),
                                           groundRayLength, groundLayers);
    Quaternion target = model.Rotation();
    // Flattening the forward direction onto the ground's plane keeps the heading and changes only
    // the tilt.
    if (ground) target = Quaternion::Look(ProjectOnPlane(model.Forward(), ground.normal), ground.normal);
    const float steer = controller ? controller->horAxis : 0.0f;
    // Scaled by speed, so a standing horse does not lean; half steer at top speed gives -7.5
    // degrees.
    const Quaternion lean =
        Quaternion::AngleAxis(-leanDegrees * steer * settings.currentSpeedPerc, Vector3::forward);
    // Covers a tenth of the remaining turn in each frame: towards a steady target, 20 degrees off
    // becomes 18, then 16.2.
    model.SetRotation(Slerp(model.Rotation(), target * lean, settleShare));
}
