#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "foundation/Layers.h"

class Collider;
class RigidBody;
class SceneObject;
class VehicleInputController;
struct VehicleSettings;

// The wheels of a car and what they do to its body. There are no wheel colliders: each physics step a ray
// goes down the body from every wheel's hub, a damped spring pushes the body up where it meets ground, and
// throttle, steering and grip act on the body in its own axes, in proportion to the wheels that stood on
// static ground in the step before. So a car that lifts off loses its drive gradually, and one in the air
// has none. It needs nothing but the body, so the handling can be measured on its own.
class HoverDrive {
public:
    // Finds the wheels, front left and right and then the back ones in pairs, each a direct child of the car
    // named after the model, and puts the centre of mass at the mean wheel height (or the settings' own).
    // With `aHideWheels` the wheels keep their rays but lose their meshes; `aKeepFrontWheels` spares the
    // front pair.
    void Setup(SceneObject& aCar, RigidBody& aBody, VehicleSettings& aSettings, const std::string& aModelName,
               bool aHideWheels, bool aKeepFrontWheels);

    // One physics step with the controller's latest values; none drives nothing.
    void Step(const VehicleInputController* aController);

    // The share of the wheels on the ground in the last step.
    float GroundedShare() const;
    int WheelCount() const { return static_cast<int>(wheelList.size()); }

    std::vector<Handle<SceneObject>> wheelList;
    std::vector<float> wheelRadiusList;
    std::vector<Vector3> wheelLocalList;  // where each hub rests in the car's frame, and its ray starts
    std::vector<float> hoverOffsetList;   // each ray's own length, before the settings' `hoverOffset`
    std::vector<float> wheelOffsetList;   // how far each ray went in the last step; 0 after a miss
    std::vector<int> wheelOnGroundArray;
    std::vector<Handle<Collider>> wheelColliderList;  // what each ray met in the last step
    Vector3 centerCom;
    Vector3 com;            // the centre of mass in the car's frame
    bool hovering = false;  // some wheel stood on the ground at the end of the last step
    Vector3 bodyUpVector;
    Vector3 bodyDownVector;
    LayerMask wheelLayerMask = Layers::groundMask;

    float powerCoeff = 0.0f;
    float adjustedMaxSpeed = 0.0f;
    float adjustedMaxSpeedInverse = 0.0f;  // negative: reverse aims at half the forward speed
    float adjustedTurnGain = 0.0f;
    bool vehicleSlip = false;  // a drift is on, or its grip is still coming back
    float vehicleAdjGrip = 3.0f;
    bool allowSteering = true;
    bool nitro = false;

    // What nitro adds to the target speed, and how much of it auto-drive aims at.
    static constexpr float nitroSpeed = 35.0f;
    static constexpr float autoDriveShare = 0.25f;

private:
    void SettleBody(float aSpeed);
    void ApplyWheelSprings();
    void SetTargets(float aSpeed, const VehicleInputController& aController);
    void ApplyDrive(float aSpeed, const VehicleInputController& aController);
    void RecoverGrip();
    void ApplySteering(float aSpeed, const VehicleInputController& aController);
    void ApplyGripAndDrag(float aSpeed);

    Handle<SceneObject> car;
    Handle<RigidBody> body;
    VehicleSettings* settings = nullptr;
};
