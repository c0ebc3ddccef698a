/*
 * Applies one change to an object and what lies below it: layers, particles, trails, sound,
 * parenting, copying and destruction. Most component setters go through ForEachBelow, which finds
 * the components of one type and runs a small function on each. Destroy first moves the
 * self-ending effects out of the subtree, then removes the rest.
 */
#include "foundation/extensions/SceneObjectExtensions.h"

#include "combat/effects/DestroyOnParticlesDone.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/extensions/TransformExtensions.h"

namespace SceneObjectExtensions {
namespace {

// Scene::Find looks the holder up by this name, so the two must agree.
constexpr std::string_view effectsHolder = "_Effects";

template <class T, class Work>
void ForEachBelow(Handle<SceneObject> anObject, Work aWork) {
    // Makes a null object a silent no-op for the callers of this helper.
    if (!anObject) return;
    for (const Handle<T>& component : anObject->GetAllInChildren<T>()) aWork(*component);
}

void SetLayerBelow(SceneObject& anObject, int aLayer) {
    anObject.SetLayer(aLayer);
    // Goes by child index and without a check for activity, so the layer reaches the whole
    // subtree.
    for (int i = 0; i < anObject.ChildCount(); ++i) SetLayerBelow(*anObject.Child(i), aLayer);
}

}  // namespace

void SetLayerRecursively(Handle<SceneObject> anObject, int theLayer) {
    if (anObject) SetLayerBelow(*anObject, theLayer);
}

// The object must not be null, unlike in most functions here.
void SetChildrenActiveRecursively(Handle<SceneObject> anObject, bool theActive) {
    for (const Handle<SceneObject>& child : anObject->Children()) child->SetActive(theActive);
}

// The object must not be null. With onlyMeshes, objects without a mesh renderer stay where they
// are and are left out of the result.
std::vector<Handle<SceneObject>> UnparentChildren(Handle<SceneObject> anObject, bool onlyMeshes) {
    std::vector<Handle<SceneObject>> below;
    anObject->Walk(SceneObject::Search::ActiveOnly, [&](SceneObject& anOther) {
        if (!onlyMeshes || anOther.Get<MeshRenderer>()) below.push_back(anOther);
    });
    // Moved only after the walk has ended, so that the hierarchy does not change while it is being
    // walked.
    for (const Handle<SceneObject>& object : below) TransformExtensions::UnParent(object);
    return below;
}

void ResetTrailInChildren(Handle<SceneObject> anObject) {
    ForEachBelow<TrailRenderer>(anObject, [](TrailRenderer& aTrail) { aTrail.Clear(); });
}

void SetEmissionInChildren(Handle<SceneObject> anObject, bool aState) {
    ForEachBelow<ParticleSystem>(anObject, [&](ParticleSystem& aSystem) { aSystem.emitting = aState; });
}

void SetSizeInChildren(Handle<SceneObject> anObject, float aSize) {
    ForEachBelow<ParticleSystem>(anObject, [&](ParticleSystem& aSystem) { aSystem.startSize = aSize; });
}

void SetMeshInChildren(Handle<SceneObject> anObject, const Asset<Mesh>& aMesh) {
    ForEachBelow<ParticleSystem>(anObject, [&](ParticleSystem& aSystem) { aSystem.shape.mesh = aMesh; });
}

void SetLoopInChildren(Handle<SceneObject> anObject, bool aState) {
    ForEachBelow<ParticleSystem>(anObject, [&](ParticleSystem& aSystem) { aSystem.loop = aState; });
}

void EmitInChildren(Handle<SceneObject> anObject, int anAmount) {
    ForEachBelow<ParticleSystem>(anObject, [&](ParticleSystem& aSystem) { aSystem.Emit(anAmount); });
}

void PlayInChildren(Handle<SceneObject> anObject, bool anOnlyWhenStopped) {
    ForEachBelow<ParticleSystem>(anObject, [&](ParticleSystem& aSystem) {
        // Runs even for a system that is playing and, with anOnlyWhenStopped, is not started
        // again: it loses its present particles and plays on.
        aSystem.Clear();
        if (!anOnlyWhenStopped || !aSystem.IsPlaying()) aSystem.Play();
    });
}

void StopInChildren(Handle<SceneObject> anObject, bool onlyWhenPlaying) {
    ForEachBelow<ParticleSystem>(anObject, [&](ParticleSystem& aSystem) {
        if (!onlyWhenPlaying || aSystem.IsPlaying()) aSystem.Stop();
    });
}

void SetAudioSourcesInChildren(Handle<SceneObject> anObject, bool aState) {
    ForEachBelow<AudioSource>(anObject, [&](AudioSource& aSource) { aSource.SetEnabled(aState); });
}

// The copy takes the original's position, rotation and name. Joining the parent keeps the world
// pose, so the copy does not jump.
Handle<SceneObject> Clone(Handle<SceneObject> anObject, Handle<SceneObject> aParent) {
    if (!anObject) return nullptr;
    const Handle<SceneObject> copy = anObject->Instantiate(anObject->Position(), anObject->Rotation());
    copy->SetName(anObject->Name());
    if (aParent) copy->SetParent(aParent, SceneObject::Keep::WorldPose);
    return copy;
}

void UnparentChildrenWithDestroyOnParticles(Handle<SceneObject> anObject) {
    if (!anObject) return;
    const Handle<SceneObject> holder = Scene::Find(effectsHolder);
    // Keeping the world pose lets each effect go on where it was.
    for (const Handle<DestroyOnParticlesDone>& effect : anObject->GetAllInChildren<DestroyOnParticlesDone>())
        effect->Object().SetParent(holder, SceneObject::Keep::WorldPose);
}

void Destroy(Handle<SceneObject> anObject) {
    if (!anObject) return;
    // Must come before the destruction, which would otherwise take the effects along with their
    // parent.
    UnparentChildrenWithDestroyOnParticles(anObject);
    anObject->Destroy();
}

}  // namespace SceneObjectExtensions
