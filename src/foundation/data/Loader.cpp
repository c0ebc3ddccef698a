/*
 * Loads assets by short paths: each kind but text gets its folder put in front, and kResources
 * does the loading. Scene objects are handed out as copies, materials as copies on request, and
 * the other kinds just as kResources returns them.
 */
#include "foundation/Loader.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Utils.h"

namespace {

std::string InFolder(std::string_view aFolder, std::string_view aPath) {
    return std::string(aFolder).append(aPath);
}

std::string_view LastPart(std::string_view aPath) {
    const size_t slash = aPath.rfind('/');
    return slash == std::string_view::npos ? aPath : aPath.substr(slash + 1);
}

}  // namespace

Handle<SceneObject> Loader::LoadSceneObject(std::string_view aPath) {
    const Handle<SceneObject> resource = kResources::LoadObject(InFolder("Prefabs/", aPath));
    if (!resource) return nullptr;
    const Handle<SceneObject> copy = resource->Instantiate();
    // The copy is named after the last part of the path, so "Cars/Red" becomes "Red"; a path
    // without a slash is used whole.
    copy->SetName(LastPart(aPath));
    return copy;
}

Handle<SceneObject> Loader::LoadChildObject(std::string_view aPath, std::string_view aChildName) {
    // Only the child is copied, not the prefab around it, and unlike in LoadSceneObject the copy
    // is not renamed.
    const Handle<SceneObject> child =
        Utils::FindChild(kResources::LoadObject(InFolder("Prefabs/", aPath)), aChildName);
    return child ? child->Instantiate() : nullptr;
}

Asset<Material> Loader::LoadMaterial(std::string_view aPath, bool anInstance) {
    const Asset<Material> shared = kResources::Load<Material>(InFolder("Materials/", aPath));
    // A copy can be changed without altering the loaded material. A missing material comes back
    // null whether or not a copy was asked for.
    return shared && anInstance ? MakeAsset<Material>(*shared) : shared;
}

Asset<Texture> Loader::LoadTexture(std::string_view aPath) {
    return kResources::Load<Texture>(InFolder("Textures/", aPath));
}

Asset<PhysicMaterial> Loader::LoadPhysicMaterial(std::string_view aPath) {
    return kResources::Load<PhysicMaterial>(InFolder("PhysicsMaterials/", aPath));
}

Asset<AudioClip> Loader::LoadAudio(std::string_view aName) {
    return kResources::Load<AudioClip>(InFolder("Audio/", aName));
}

Asset<TextFile> Loader::LoadTextFile(std::string_view aPath) {
    return kResources::Load<TextFile>(aPath);
}
