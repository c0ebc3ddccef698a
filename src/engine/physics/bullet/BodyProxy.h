#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>

#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/ColliderProxy.h"

// A rigid body's place in the simulation. Bullet's body sits at the centre of mass, with the colliders
// shifted around it. Gravity, forces and drag are applied here, which leaves Bullet contacts and motion.
class BodyProxy {
public:
    explicit BodyProxy(RigidBody& anOwner);

    void Enter();
    void Leave();
    void Adopt(ColliderProxy& aCollider);
    void Release(ColliderProxy& aCollider);
    void NoteMoved();
    void NoteChanged();  // its mass, locks or colliders
    void Update();

    // In the simulation, and neither kinematic nor locked fast.
    bool IsFree() const { return free; }
    void Wake();

    // Each drops the locked axes.
    void SetVelocity(Vector3 aVelocity);
    void SetSpin(Vector3 aSpin);
    Vector3 SpinFrom(Vector3 anAngularImpulse) const;
    Vector3 WorldCenter() const;

    void BeforeStep(float aStep);
    void AfterStep();
    void ShowPose(float aBlend);  // between the last two steps

    RigidBody& owner;
    btRigidBody rigid;
    Solid solid;

    Vector3 acceleration;  // summed until the next step
    Vector3 spinAcceleration;
    Vector3 velocityBeforeSolver;
    std::optional<Vector3> chosenCenter;
    Vector3 center;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        bool operator==(const Pose&) const = default;
    };

    void Note();
    void FollowObject();
    void Rebuild();
    void BuildShape();
    void Withdraw();
    void StopShortOfWalls();
    void Teleport();

    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::shared_ptr<PhysicsShape>> shapes;  // kept for as long as the compound points at them
    float innerRadius = 0.0f;

    Pose previous, current;  // of the object's origin, at the last two steps
    Pose written;            // what was last given to the object
    Pose shown;              // and how that read back
    bool entered = false;
    bool free = false;
    bool noted = false;
    bool changed = false;
    bool writing = false;
};
