#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

struct Mesh;

// Operations on a whole subtree. "In children" means the object itself and its active descendants.
namespace SceneObjectExtensions {

// Inactive descendants too.
void SetLayerRecursively(Handle<SceneObject> anObject, int theLayer);
// The direct children only.
void SetChildrenActiveRecursively(Handle<SceneObject> anObject, bool theActive);
// Moves the object and its active descendants to the scene's root, and lists those that it moved.
std::vector<Handle<SceneObject>> UnparentChildren(Handle<SceneObject> anObject, bool onlyMeshes = false);

void ResetTrailInChildren(Handle<SceneObject> anObject);
void SetEmissionInChildren(Handle<SceneObject> anObject, bool aState);
void SetSizeInChildren(Handle<SceneObject> anObject, float aSize);
void SetMeshInChildren(Handle<SceneObject> anObject, const Asset<Mesh>& aMesh);
void SetLoopInChildren(Handle<SceneObject> anObject, bool aState);
void EmitInChildren(Handle<SceneObject> anObject, int anAmount);
// Always clears the particles first.
void PlayInChildren(Handle<SceneObject> anObject, bool anOnlyWhenStopped = false);
void StopInChildren(Handle<SceneObject> anObject, bool onlyWhenPlaying = false);
void SetAudioSourcesInChildren(Handle<SceneObject> anObject, bool aState);

// None for none.
Handle<SceneObject> Clone(Handle<SceneObject> anObject, Handle<SceneObject> aParent = nullptr);

// Hands the effects that end by themselves to the effects' holder.
void UnparentChildrenWithDestroyOnParticles(Handle<SceneObject> anObject);
// Lets the object's smoke, fire and sparks finish on their own.
void Destroy(Handle<SceneObject> anObject);

}  // namespace SceneObjectExtensions
