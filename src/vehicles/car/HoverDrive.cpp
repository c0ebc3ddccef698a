/*
 * Moves a car's body with forces worked out from its wheels. Setup measures the wheels into lists
 * that share one index per wheel. Step then settles the body and applies the springs, and goes on
 * to targets, drive, grip and steering only with a controller and a wheel that counted as
 * grounded. State passes between steps: the ground flags of one step scale the forces of the next,
 * and grip lost in a drift comes back over several steps. The linear forces are multiplied by the
 * settings' mass, so the gains set accelerations.
 */
#include "vehicles/car/HoverDrive.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/controllers/VehicleInputController.h"
#include "vehicles/records/VehicleSettings.h"

namespace {

constexpr float axisDeadZone = 0.01f;
constexpr float standstillSpeed = 0.3f;
constexpr float standstillDamping = 0.5477226f;  // per step, so that a standing car does not creep
constexpr float yawDamping = 0.6324555f;
constexpr float airSpinDamping = 0.83666f;
constexpr float airSpinLimit = 0.7f;
constexpr float fullSteeringShare = 0.225f;  // of the top speed: below it the steering fades to nothing
constexpr float smallestTurnGain = 0.05f;
constexpr float gripRecoveryPerStep = 0.6f;
constexpr int maxBackAxles = 4;

// Looks at direct children only, from the last to the first, so of two with the same name the
// later one is found.
Handle<SceneObject> DirectChild(const SceneObject& aParent, const std::string& aName) {
    for (int i = aParent.ChildCount() - 1; i >= 0; --i) {
        if (const Handle<SceneObject> child = aParent.Child(i); child->Name() == aName) return child;
    }
    return nullptr;
}

}  // namespace

// Meant to run once per object, since the wheel lists are appended to and not cleared. The
// settings are kept by pointer and must outlive the drive.
void HoverDrive::Setup(SceneObject& aCar, RigidBody& aBody, VehicleSettings& aSettings,
                       const std::string& aModelName, bool aHideWheels, bool aKeepFrontWheels) {
    car = aCar;
    body = aBody;
    settings = &aSettings;

    std::vector<Handle<SceneObject>> found{DirectChild(aCar, aModelName + "Wheel_LF"),
                                           DirectChild(aCar, aModelName + "Wheel_RF")};
    for (int n = 1; n <= maxBackAxles; ++n) {
        const Handle<SceneObject> left = DirectChild(aCar, aModelName + "Wheel_LB" + std::to_string(n));
        // Axles are numbered without gaps: the first missing left wheel ends the search, even if a
        // higher number exists.
        if (!left) break;
        found.push_back(left);
        found.push_back(DirectChild(aCar, aModelName + "Wheel_RB" + std::to_string(n)));
    }

    centerCom = {};
    for (size_t i = 0; i < found.size(); ++i) {
        SceneObject& wheel = *found[i];  // a missing one is a broken model: this raises the error
        const Handle<MeshRenderer> renderer = wheel.Get<MeshRenderer>();
        // Half the height of the mesh is the wheel's radius. It has to be read before the renderer
        // may be destroyed below.
        const float radius = renderer->WorldBounds().extents.y;
        if (aHideWheels && !(aKeepFrontWheels && i < 2)) renderer->DestroyNow();
        // The hub's height is set to the radius and not taken from the model, so a ray as long as
        // the radius ends at height zero in the car's frame.
        const Vector3 rest{wheel.LocalPosition().x, radius, wheel.LocalPosition().z};
        wheelList.push_back(found[i]);
        wheelRadiusList.push_back(radius);
        wheelLocalList.push_back(rest);
        wheelColliderList.emplace_back();
        centerCom += rest;
    }
    // The two front entries are always in the list, so the count is not zero.
    centerCom /= static_cast<float>(wheelList.size());
    wheelOnGroundArray.assign(wheelList.size(), 0);
    wheelOffsetList.assign(wheelList.size(), 0.0f);
    hoverOffsetList = wheelRadiusList;

    const float meanRadius = std::accumulate(wheelRadiusList.begin(), wheelRadiusList.end(), 0.0f) /
                             static_cast<float>(wheelRadiusList.size());
    com = {0.0f, aSettings.useUserDefinedComY ? aSettings.comY : meanRadius, centerCom.z};
    aBody.SetCenterOfMass(com);
    vehicleAdjGrip = aSettings.grip;
}

// Gives a value from 0 to 1: three of four wheels on the ground make 0.75. Before Setup there are
// no wheels and the share is 0.
float HoverDrive::GroundedShare() const {
    if (wheelOnGroundArray.empty()) return 0.0f;
    return static_cast<float>(std::accumulate(wheelOnGroundArray.begin(), wheelOnGroundArray.end(), 0)) /
           static_cast<float>(wheelOnGroundArray.size());
}

void HoverDrive::Step(const VehicleInputController* aController) {
    if (!body || !settings) return;
    const float speed = Dot(body->Velocity(), car->Forward());
    // Must be read before ApplyWheelSprings, which overwrites the flags it is counted from.
    powerCoeff = GroundedShare();  // the last step's wheels decide this step's drive
    SettleBody(speed);
    ApplyWheelSprings();
    // The springs have already acted, so a car without a controller still stands on its wheels,
    // but it gets no grip or drag either.
    if (powerCoeff <= 0.0f || !aController) return;
    SetTargets(speed, *aController);
    ApplyDrive(speed, *aController);
    RecoverGrip();
    ApplySteering(speed, *aController);
    ApplyGripAndDrag(speed);
}

void HoverDrive::SettleBody(float aSpeed) {
    if (hovering) {
        const Vector3 spin = body->AngularVelocity();
        body->SetAngularVelocity({spin.x, spin.y * yawDamping, spin.z});
    }
    // The exact comparison holds because a full count divided by itself is exactly 1. A car with a
    // wheel off the ground is not held back, so it can still tip or slide free.
    if (std::abs(aSpeed) < standstillSpeed && powerCoeff == 1.0f)
        body->SetVelocity(body->Velocity() * standstillDamping);
    // ApplyWheelSprings works from these two vectors, so they are refreshed before it runs.
    bodyUpVector = car->Up();
    bodyDownVector = -bodyUpVector;
}

void HoverDrive::ApplyWheelSprings() {
    const Vector3 down = bodyDownVector.Normalized();
    for (size_t i = 0; i < wheelList.size(); ++i) {
        const Vector3 origin = car->TransformPoint(wheelLocalList[i]);
        // With a radius of 0.4 and a hoverOffset of 0.2 the ray is 0.6 long. Ground met at 0.5
        // leaves the spring pressed by 0.1.
        const float length = hoverOffsetList[i] + settings->hoverOffset;
        const RayHit hit = Physics::RayCast(Ray(origin, down), length, wheelLayerMask);
        SceneObject& wheel = *wheelList[i];
        if (!hit) {
            wheelOffsetList[i] = 0.0f;
            wheelOnGroundArray[i] = 0;
            wheel.SetLocalPosition(wheelLocalList[i]);
            wheelColliderList[i] = nullptr;
            continue;
        }
        wheelOffsetList[i] = hit.distance;
        wheelColliderList[i] = hit.collider;
        // Positive while this hub moves towards the ground, which strengthens the push; a hub on
        // its way up weakens it. Taking the speed at the hub and not at the body's centre damps
        // pitch and roll as well.
        const float pointSpeed = Dot(body->VelocityAt(origin), bodyDownVector);
        const float spring =
            settings->mass * (settings->strength * (length - hit.distance) + settings->damping * pointSpeed);
        body->AddForceAt(bodyUpVector * spring, origin);
        // Other bodies and the spring-only layer hold a car up, but they are no ground to drive on.
        if (!hit.body && hit.object->Layer() != Layers::SpringOnly) {
            wheelOnGroundArray[i] = 1;
            wheel.SetLocalPosition(wheelLocalList[i] + bodyDownVector * (hit.distance - wheelRadiusList[i]));
        }
    }
    hovering = std::ranges::find(wheelOnGroundArray, 1) != wheelOnGroundArray.end();
    // Only a slow spin is calmed in the air; a faster one, as in a tumble, goes on undamped.
    if (!hovering && body->AngularVelocity().Length() < airSpinLimit) {
        body->SetAngularVelocity(body->AngularVelocity() * airSpinDamping);
    }
}

void HoverDrive::SetTargets(float aSpeed, const VehicleInputController& aController) {
    adjustedTurnGain = settings->turnGain;
    // With a maxSpeed of 60, nitro aims at 95, and auto-drive under nitro at a quarter of that,
    // 23.75.
    adjustedMaxSpeed = settings->maxSpeed + (nitro ? nitroSpeed : 0.0f);
    if (aController.autoDrive) adjustedMaxSpeed *= autoDriveShare;
    adjustedMaxSpeedInverse = -adjustedMaxSpeed * 0.5f;
    const float fullSteeringSpeed = settings->maxSpeed * fullSteeringShare;
    // With a maxSpeed of 60 full steering starts at 13.5, and at 5.4 the turn gain is 0.4 of its
    // setting. A standing car therefore cannot turn on the spot.
    if (std::abs(aSpeed) < fullSteeringSpeed) {
        adjustedTurnGain = settings->turnGain * std::min(std::abs(aSpeed) / fullSteeringSpeed, 1.0f);
    }
    if (aController.drift) {
        vehicleSlip = true;
        // Set again in each step of the drift, so the recovery in RecoverGrip cannot build up
        // until the drift ends.
        vehicleAdjGrip = settings->driftGrip;
        adjustedTurnGain *= aController.type == Vehicles::Controller::AI ? 2.0f : 1.5f;
    }
    if (adjustedTurnGain < smallestTurnGain) adjustedTurnGain = 0.0f;
    // Throttle against the way the car rolls blocks the steering until it rolls the other way.
    allowSteering = !((aSpeed < 0.0f && aController.verAxis > axisDeadZone) ||
                      (aSpeed > 0.0f && aController.verAxis < -axisDeadZone));
}

// The throttle is a switch: beyond the dead zone its size does not matter. The push shrinks as the
// speed nears the target and turns into braking above it, so lowering maxSpeed slows the car under
// full throttle.
void HoverDrive::ApplyDrive(float aSpeed, const VehicleInputController& aController) {
    const float scale = settings->mass * powerCoeff;
    if (aController.verAxis > axisDeadZone || aController.autoDrive) {
        body->AddLocalForce({0.0f, 0.0f, (adjustedMaxSpeed - aSpeed) * settings->accGain * scale});
    }
    if (aController.verAxis < -axisDeadZone) {
        // Braking and reversing are one force. With a target of -30 and a speed of 20 the
        // difference is -50, which brakes hard first and then eases into reverse.
        body->AddLocalForce({0.0f, 0.0f, (adjustedMaxSpeedInverse - aSpeed) * settings->decGain * scale});
    }
}

// Runs after SetTargets, so one step of recovery already counts during a drift. With a driftGrip
// of 1.8 and a grip of 3.5 the drift runs at 2.4; after it come 3.0 and then 3.6, which is cut to
// 3.5 and ends the slip.
void HoverDrive::RecoverGrip() {
    if (!vehicleSlip) return;
    if (vehicleAdjGrip < settings->grip) vehicleAdjGrip += gripRecoveryPerStep;
    if (vehicleAdjGrip > settings->grip) {
        vehicleAdjGrip = settings->grip;
        vehicleSlip = false;
    }
}

void HoverDrive::ApplySteering(float aSpeed, const VehicleInputController& aController) {
    if (!allowSteering || std::abs(aController.horAxis) <= axisDeadZone) return;
    // turnMultiplier lets a controller soften a full axis; CarAIController::SteerTowards uses it
    // that way.
    float torque =
        aController.horAxis * adjustedTurnGain * settings->mass * powerCoeff * settings->turnMultiplier;
    if (aSpeed < 0.0f) torque = -torque;  // rolling backwards, the nose swings the other way
    body->AddLocalTorque({0.0f, torque, 0.0f});
}

void HoverDrive::ApplyGripAndDrag(float aSpeed) {
    // The sideways speed, positive to the right. The force opposes it, and a lower grip lets the
    // car slide for longer.
    const float slide = Dot(car->Right(), body->Velocity());
    body->AddLocalForce({-slide * settings->mass * vehicleAdjGrip * powerCoeff, 0.0f, 0.0f});
    body->AddLocalForce({0.0f, 0.0f, -aSpeed * settings->drag * settings->mass});
}
