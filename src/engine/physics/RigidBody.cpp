/*
 * Holds a body's settings and hands its motion to a BodyProxy, which wraps the Bullet body.
 * Changes to mass, locks or kind are noted and lead to a rebuild at the next update, while
 * velocities reach Bullet at once. Lasting forces gather in the proxy until the next step. Methods
 * that need a current mass, centre or state go through UpToDate first.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/Error.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace {

BodyProxy& UpToDate(BodyProxy& aProxy) {
    PhysicsWorld::Get().Update();
    return aProxy;
}

// The colliders at and below a body have to look for their body again.
void NoteColliders(SceneObject& anObject) {
    for (const Handle<Collider>& collider : anObject.GetAllInChildren<Collider>())
        collider->Proxy().NoteChanged();
}

// One value that is not a number would spread through the whole simulation.
Vector3 Checked(Vector3 aVector) {
    // One sum tests all three: opposite infinities add up to NaN, so they cannot cancel out.
    if (!std::isfinite(aVector.x + aVector.y + aVector.z))
        Raise("a body was given a force or velocity that is not finite");
    return aVector;
}

bool IsInstant(ForceMode aMode) {
    return aMode == ForceMode::Impulse || aMode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode aMode) {
    return aMode == ForceMode::Acceleration || aMode == ForceMode::VelocityChange;
}

}  // namespace

RigidBody::RigidBody() : proxy(std::make_unique<BodyProxy>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    WatchPose();
    proxy->Enter();
    NoteColliders(Object());
}

void RigidBody::OnDisable() {
    proxy->Leave();
    NoteColliders(Object());
}

void RigidBody::OnPoseChanged() {
    proxy->NoteMoved();
}

void RigidBody::SetMass(float aMass) {
    constexpr float lightest = 1e-4f;
    // AddForce divides by the mass, and Bullet takes a mass of zero as immovable.
    mass = std::max(lightest, aMass);
    proxy->NoteChanged();
}

void RigidBody::SetKinematic(bool aKinematic) {
    if (std::exchange(isKinematic, aKinematic) == aKinematic) return;
    proxy->NoteChanged();
    // A mesh collider may have to change between its triangles and its hull.
    NoteColliders(Object());
}

void RigidBody::SetContinuousCollision(bool aContinuous) {
    // Needs no note, as the proxy reads the flag in each step.
    continuousCollision = aContinuous;
}

void RigidBody::SetLocks(AxisLocks aPosition, AxisLocks aRotation) {
    positionLocks = aPosition;
    rotationLocks = aRotation;
    proxy->NoteChanged();
    // Rebuilds now, because Velocity() does not update and would still report motion on a locked
    // axis.
    UpToDate(*proxy);
}

Vector3 RigidBody::CenterOfMass() const {
    return UpToDate(*proxy).center;
}

Vector3 RigidBody::WorldCenterOfMass() const {
    return Object().Position() + Object().TransformDirection(CenterOfMass());
}

void RigidBody::SetCenterOfMass(Vector3 aLocalOffset) {
    // The chosen centre is empty until the first call, so that call is noted whatever the offset.
    if (std::exchange(proxy->chosenCenter, aLocalOffset) != aLocalOffset) proxy->NoteChanged();
}

Vector3 RigidBody::Velocity() const {
    return isKinematic ? Vector3::zero : FromBullet(proxy->rigid.getLinearVelocity());
}

void RigidBody::SetVelocity(Vector3 aVelocity) {
    if (isKinematic) return;
    proxy->SetVelocity(Checked(aVelocity));
    if (aVelocity != Vector3::zero) proxy->Wake();
}

Vector3 RigidBody::AngularVelocity() const {
    return isKinematic ? Vector3::zero : FromBullet(proxy->rigid.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vector3 aVelocity) {
    if (isKinematic) return;
    proxy->SetSpin(Checked(aVelocity));
    if (aVelocity != Vector3::zero) proxy->Wake();
}

Vector3 RigidBody::VelocityAt(Vector3 aWorldPoint) const {
    return Velocity() + Cross(AngularVelocity(), aWorldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(Vector3 aForce, ForceMode aMode) {
    if (!UpToDate(*proxy).IsFree() || Checked(aForce) == Vector3::zero) return;
    // From here on the mass is accounted for: a force of 10 on a mass of 2 is a change of 5.
    const Vector3 change = IgnoresMass(aMode) ? aForce : aForce / mass;
    if (IsInstant(aMode)) {
        proxy->SetVelocity(Velocity() + change);
    } else {
        // BeforeStep multiplies this by the step and clears it, so 5 over a step of 0.02 adds 0.1
        // to the velocity.
        proxy->acceleration += change;
    }
    proxy->Wake();
}

void RigidBody::AddLocalForce(Vector3 aForce, ForceMode aMode) {
    AddForce(Object().TransformDirection(aForce), aMode);
}

void RigidBody::AddForceAt(Vector3 aForce, Vector3 aWorldPoint, ForceMode aMode) {
    AddForce(aForce, aMode);
    const Vector3 torque =
        Cross(aWorldPoint - WorldCenterOfMass(), IgnoresMass(aMode) ? aForce * mass : aForce);
    // The mass is already in the torque, so it goes on as Force or Impulse. The modes that ignore
    // mass would skip the inertia too.
    AddTorque(torque, IsInstant(aMode) ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::AddTorque(Vector3 aTorque, ForceMode aMode) {
    if (!UpToDate(*proxy).IsFree() || Checked(aTorque) == Vector3::zero) return;
    const Vector3 change = IgnoresMass(aMode) ? aTorque : proxy->SpinFrom(aTorque);
    if (IsInstant(aMode)) {
        proxy->SetSpin(AngularVelocity() + change);
    } else {
        proxy->spinAcceleration += change;
    }
    proxy->Wake();
}

void RigidBody::AddLocalTorque(Vector3 aTorque, ForceMode aMode) {
    AddTorque(Object().TransformDirection(aTorque), aMode);
}

bool RigidBody::IsSleeping() const {
    // A rebuild puts a body that is not free into Bullet's sleeping state, so a kinematic one
    // counts as asleep.
    return !UpToDate(*proxy).rigid.isActive();
}

void RigidBody::WakeUp() {
    proxy->Wake();
}
