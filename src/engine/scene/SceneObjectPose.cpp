// The pose of a scene object. World poses are worked out when they are read: a stale object has only stale
// descendants, so a change stops spreading at the first one.

#include "engine/scene/SceneObject.h"

namespace {

// Brings an angle to at least 0 and below 360. The comparison is for a tiny negative angle, which
// can round up to 360 itself in float; that becomes 0.
float WrapAngle(float aDegrees) {
    const float wrapped = Repeat(aDegrees, 360.0f);
    return wrapped < 360.0f ? wrapped : 0.0f;
}

}  // namespace

void SceneObject::InvalidatePose() {
    // Ends the walk at a branch that is stale already, so several writes between two reads tell
    // the watchers only once. They hear of the next change after RefreshPose has cleared the flag.
    if (poseStale) return;
    poseStale = true;
    if (hasPoseWatcher) {
        for (const auto& component : components) {
            if (component->watchesPose && component->running) component->OnPoseChanged();
        }
    }
    for (SceneObject* child : children) child->InvalidatePose();
}

// Const because it only fills in cached values that the local pose and the parent determine.
void SceneObject::RefreshPose() const {
    localToWorld = Affine::From(localPosition, localRotation, localScale);
    rotation = localRotation;
    if (parent) {
        // This line must come before the next one: LocalToWorld brings a stale parent up to date,
        // and only then is its rotation field fit to be read directly.
        localToWorld = parent->LocalToWorld() * localToWorld;
        rotation = parent->rotation * localRotation;
    }
    poseStale = false;
}

void SceneObject::SetLocalPosition(Vector3 aPosition) {
    if (localPosition == aPosition) return;
    localPosition = aPosition;
    InvalidatePose();
}

void SceneObject::SetLocalRotation(Quaternion aRotation) {
    if (localRotation == aRotation) return;
    localRotation = aRotation.Normalized();
    // Angles written earlier no longer describe this rotation, so LocalEulerAngles goes back to
    // deriving them.
    hasWrittenAngles = false;
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vector3 aScale) {
    if (localScale == aScale) return;
    localScale = aScale;
    InvalidatePose();
}

void SceneObject::ResetLocalPose() {
    SetLocalPosition(Vector3::zero);
    SetLocalEulerAngles(Vector3::zero);
    SetLocalScale(Vector3::one);
}

Vector3 SceneObject::LocalEulerAngles() const {
    // Many Euler triples give the same rotation. Returning the written one spares callers a jump
    // to another triple when they read an angle, add to it and write it back.
    return hasWrittenAngles ? writtenAngles : localRotation.EulerAngles();
}

void SceneObject::SetLocalEulerAngles(Vector3 anAngles) {
    // The rotation goes first because SetLocalRotation clears hasWrittenAngles. The angles are
    // kept even if the rotation is unchanged; -90 reads back as 270.
    SetLocalRotation(Quaternion::Euler(anAngles));
    writtenAngles = {WrapAngle(anAngles.x), WrapAngle(anAngles.y), WrapAngle(anAngles.z)};
    hasWrittenAngles = true;
}

Vector3 SceneObject::EulerAngles() const {
    return !parent || parent->Rotation() == Quaternion::identity ? LocalEulerAngles()
                                                                 : Rotation().EulerAngles();
}

void SceneObject::SetEulerAngles(Vector3 anAngles) {
    // The same test as in EulerAngles: under an unturned parent world and local angles agree, so
    // the written triple is kept.
    if (!parent || parent->Rotation() == Quaternion::identity) return SetLocalEulerAngles(anAngles);
    SetRotation(Quaternion::Euler(anAngles));
}

Vector3 SceneObject::WorldScale() const {
    // Without scaled ancestors the answer is exact, which keeps a unit scale from drifting.
    const SceneObject* scaled = parent;
    while (scaled && scaled->localScale == Vector3::one) scaled = scaled->parent;
    if (!scaled) return localScale;
    const Affine& placement = LocalToWorld();
    // Measures each column of the matrix along the object's own axis. With a parent scaled by 2, a
    // local scale of 3 and no rotation, the x column is (6, 0, 0) and the result 6.
    return {Dot(placement.x, Right()), Dot(placement.y, Up()), Dot(placement.z, Forward())};
}

void SceneObject::SetPosition(Vector3 aPosition) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(aPosition) : aPosition);
}

void SceneObject::SetRotation(Quaternion aRotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * aRotation : aRotation);
}

void SceneObject::SetPose(Vector3 aPosition, Quaternion aRotation) {
    SetPosition(aPosition);
    SetRotation(aRotation);
}

void SceneObject::SetForward(Vector3 aDirection) {
    if (aDirection.Normalized() != Vector3::zero) SetRotation(Quaternion::Look(aDirection));
}

void SceneObject::SetUp(Vector3 aDirection) {
    SetRotation(Quaternion::FromTo(Vector3::up, aDirection));
}

Vector3 SceneObject::InverseTransformPoint(Vector3 aWorldPoint) const {
    const Affine& placement = LocalToWorld();
    return placement.Inverse().TransformVector(aWorldPoint - placement.origin);
}

void SceneObject::MoveBy(Vector3 aLocalOffset) {
    SetPosition(Position() + TransformDirection(aLocalOffset));
}

void SceneObject::TurnBy(Vector3 aLocalAngles) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // its parent's.
    SetLocalRotation(localRotation * Quaternion::Euler(aLocalAngles));
}

void SceneObject::TurnAround(Vector3 aWorldPoint, Vector3 aWorldAxis, float aDegrees) {
    const Quaternion turn = Quaternion::AngleAxis(aDegrees, aWorldAxis);
    // Both arguments are worked out from the old pose before SetPose changes it. Half a turn about
    // the y axis through the origin takes (2, 0, 0) to (-2, 0, 0).
    SetPose(aWorldPoint + turn * (Position() - aWorldPoint), turn * Rotation());
}

void SceneObject::LookAt(Vector3 aWorldPoint, Vector3 anUp) {
    const Vector3 direction = (aWorldPoint - Position()).Normalized();
    // An object that is already at the point has no direction to face and keeps its rotation.
    if (direction != Vector3::zero) SetRotation(Quaternion::Look(direction, anUp));
}
