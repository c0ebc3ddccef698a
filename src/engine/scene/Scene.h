#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"

// How far a scene load has come. It is done once the new scene's create and start hooks have run.
struct SceneLoad {
    float progress = 0.0f;
    bool done = false;
    std::string error;  // when the file was missing or malformed: the load is done and the old scene stays
};

// The world: every live object, and the loading of scenes into it.
class Scene {
public:
    // An active object by name, or by a "/" path that begins with one. Cheap enough for every frame.
    static Handle<SceneObject> Find(std::string_view aNameOrPath);
    static std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view aTag);
    static std::vector<Handle<SceneObject>> Roots();

    // The components of a class on active objects. It walks the whole scene.
    template <class T>
    static std::vector<Handle<T>> FindAll() {
        std::vector<Handle<T>> found;
        WalkActive([&](SceneObject& anObject) { anObject.AppendAll(found); });
        return found;
    }

    // Asks for "Scenes/" + name. The swap comes at the start of the next frame and destroys every root that
    // was not marked to survive. A later request replaces one that is still waiting, and both report on it.
    static std::shared_ptr<const SceneLoad> Load(std::string_view aName);
    static const std::string& Name();

    // Tell the running behaviours, and then the engine's modules that asked to hear of it.
    static void AnnounceFocus(bool aFocused);
    static void AnnounceBackground(bool anInBackground);
    static void AnnounceQuit();

    // For the engine's modules: work to do on going to the background (true), on coming back (false) and on
    // quitting, which counts as going to the background for good.
    static void WhenBackgroundChanges(std::function<void(bool anInBackground)> aWork);

    // Destroys everything, the survivors too.
    static void Clear();

    // Live objects, inactive ones included, without the resources.
    static int ObjectCount();

    // Of every active object's name and world pose, for comparing two runs.
    static uint64_t StateHash(LayerMask aLayers = allLayers);

private:
    friend class Component;
    friend class Frame;
    friend class SceneObject;

    static void WalkActive(FunctionRef<void(SceneObject&)> aVisitor);
    static void SwapIfRequested();
    static void FinishFrame();
};
