#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

// One pool: the instances of one scene-object resource, parked inactive under a holder of the pool's name.
// Free instances are handed out from the front and come back to the back, so the one returned first is
// reused first. An instance that is returned while it is already free is left where it is, so that two
// users can never be handed the same one.
class PoolData {
public:
    // Sets the pool up with one instance more than the amount. False, with no instance, when there is no
    // resource "Prefabs/" + path + name.
    bool Initialize(std::string_view aPath, std::string_view aPrefab, int anAmount, bool anAllowNew,
                    Handle<SceneObject> aPoolHolder);

    // An active instance without a parent, or none when the pool is spent and may neither grow nor take one
    // back.
    Handle<SceneObject> GetObject();
    // Strips, at once, every component that the resource itself does not carry.
    void ReturnObject(Handle<SceneObject> anObject, bool aRemoveComponents = true);
    // Destroys every instance, the newest first, and the holder.
    void Destroy();

    bool IsFree(const SceneObject& anObject) const;

    std::string prefab;
    Handle<SceneObject> holder;
    std::vector<Handle<SceneObject>> allObjects;
    std::vector<Handle<SceneObject>> freeObjects;
    std::vector<Handle<SceneObject>> inUseObjects;  // kept only when `forceReturn`
    bool allowNew = false;
    bool forceReturn = true;
    Handle<SceneObject> source;
    Handle<SceneObject> lastClone;
    std::vector<std::string> ignoreComponents;  // the resource's own component classes, which stay

private:
    void CreateObject();
    void StripAddedComponents(SceneObject& anObject) const;
};

// Lists every pool made since the last reset, for inspection on "_Pools".
class PoolVisualizer final : public Behaviour {
public:
    std::vector<std::shared_ptr<PoolData>> allPoolData;
};
