/*
 * Puts objects into a neutral pose, into another object's pose or under a new parent; the handles
 * are used directly, so they must refer to live objects.
 */
#include "foundation/extensions/TransformExtensions.h"

namespace TransformExtensions {

void Reset(Handle<SceneObject> t, bool aScale) {
    t->SetLocalPosition(Vector3::zero);
    t->SetLocalRotation(Quaternion::identity);
    if (aScale) t->SetLocalScale(Vector3::one);
}

void ResetTo(Handle<SceneObject> t, Handle<SceneObject> anObject, bool aScale) {
    t->SetPose(anObject->Position(), anObject->Rotation());
    if (aScale) t->SetLocalScale(anObject->LocalScale());
}

void ResetToParent(Handle<SceneObject> t, Handle<SceneObject> aParent) {
    // The parent is set first, since Reset writes local values, which count from whatever parent
    // is in place.
    t->SetParent(aParent, SceneObject::Keep::LocalPose);
    Reset(t);
}

void UnParent(Handle<SceneObject> t) {
    t->SetParent(nullptr, SceneObject::Keep::WorldPose);
}

void ResetExcludeScale(Handle<SceneObject> t) {
    t->SetPosition(Vector3::zero);
    t->SetLocalRotation(Quaternion::identity);
}

}  // namespace TransformExtensions
