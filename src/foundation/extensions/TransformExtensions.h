#pragma once

#include "engine/scene/SceneObject.h"

// Resets of an object's pose and parent.
namespace TransformExtensions {

void Reset(Handle<SceneObject> t, bool aScale = true);
// Takes the other's world position and rotation, and its local scale.
void ResetTo(Handle<SceneObject> t, Handle<SceneObject> anObject, bool aScale = true);
// Onto the parent's origin, unturned and at unit scale.
void ResetToParent(Handle<SceneObject> t, Handle<SceneObject> aParent);
void UnParent(Handle<SceneObject> t);
// To the origin of the world, not of the parent.
void ResetExcludeScale(Handle<SceneObject> t);

}  // namespace TransformExtensions
