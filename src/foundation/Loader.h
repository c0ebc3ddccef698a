#pragma once

#include <string_view>

#include "engine/scene/Asset.h"
#include "engine/scene/Handle.h"
#include "foundation/data/kResources.h"

struct Material;
class SceneObject;
class Texture;
struct AudioClip;
struct PhysicMaterial;

// Loads a resource by its path below the folder of its kind. A missing one is none, without a log line.
class Loader {
public:
    // A new copy of "Prefabs/" + path in the scene, named after the path's last part.
    static Handle<SceneObject> LoadSceneObject(std::string_view aPath);
    // A new copy of one descendant of that resource.
    static Handle<SceneObject> LoadChildObject(std::string_view aPath, std::string_view aChildName);

    // The shared material, or with `anInstance` a private copy.
    static Asset<Material> LoadMaterial(std::string_view aPath, bool anInstance = false);
    static Asset<Texture> LoadTexture(std::string_view aPath);
    static Asset<PhysicMaterial> LoadPhysicMaterial(std::string_view aPath);
    static Asset<AudioClip> LoadAudio(std::string_view aName);

    // These two take the whole path.
    static Asset<TextFile> LoadTextFile(std::string_view aPath);
    template <class T>
    static Asset<T> LoadObject(std::string_view aPath) {
        return kResources::Load<T>(aPath);
    }
};
