#pragma once

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

class BodyProxy;

enum class ForceMode {
    Force,           // summed, and applied in exactly one physics step
    Acceleration,    // the same, whatever the mass
    Impulse,         // at once
    VelocityChange,  // at once, whatever the mass
};

// The world axes along which a body may not move, and about which it may not turn.
struct AxisLocks {
    bool x = false;
    bool y = false;
    bool z = false;
    FIELDS(AxisLocks, x, y, z)

    static const AxisLocks none, all;
};
inline constexpr AxisLocks AxisLocks::none{}, AxisLocks::all{true, true, true};

// Lets the simulation move its object. Writing the object's pose teleports the body and keeps its velocity.
// With interpolation, frame hooks see a pose between the last two steps and physics hooks the true one. A
// kinematic body ignores forces and follows its object.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float Mass() const { return mass; }
    void SetMass(float aMass);
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool aKinematic);
    void SetContinuousCollision(bool aContinuous);
    bool ContinuousCollision() const { return continuousCollision; }

    // A lock also stops the present motion on its axis.
    AxisLocks PositionLocks() const { return positionLocks; }
    AxisLocks RotationLocks() const { return rotationLocks; }
    void SetLocks(AxisLocks aPosition, AxisLocks aRotation);

    // A local offset that leaves the object's origin alone. Until it is set, the middle of the colliders.
    Vector3 CenterOfMass() const;
    Vector3 WorldCenterOfMass() const;
    void SetCenterOfMass(Vector3 aLocalOffset);

    // Writes act at once. The angular velocity is in radians a second about the world's axes.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 aVelocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 aVelocity);
    Vector3 VelocityAt(Vector3 aWorldPoint) const;

    void AddForce(Vector3 aForce, ForceMode aMode = ForceMode::Force);
    void AddLocalForce(Vector3 aForce, ForceMode aMode = ForceMode::Force);
    void AddForceAt(Vector3 aForce, Vector3 aWorldPoint, ForceMode aMode = ForceMode::Force);
    void AddTorque(Vector3 aTorque, ForceMode aMode = ForceMode::Force);
    void AddLocalTorque(Vector3 aTorque, ForceMode aMode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    // For the rest of the physics module.
    BodyProxy& Proxy() const { return *proxy; }

    bool useGravity = true;
    bool interpolate = false;
    float drag = 0.0f;  // a rate per second: each step leaves 1 - drag * step of the velocity
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;  // may be infinity

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

    float mass = 1.0f;
    bool isKinematic = false;
    bool continuousCollision = false;
    AxisLocks positionLocks;
    AxisLocks rotationLocks;
    FIELDS(RigidBody, mass, drag, angularDrag, maxAngularVelocity, useGravity, interpolate, isKinematic,
           continuousCollision, positionLocks, rotationLocks)

    friend class BodyProxy;
    std::unique_ptr<BodyProxy> proxy;
};
