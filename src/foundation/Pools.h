#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Strings.h"
#include "engine/scene/Handle.h"

class PoolData;
class PoolVisualizer;
class SceneObject;

// Reuses the scene objects that come and go often. A pool is named after the resource that it copies, and so
// is each of its instances, which can therefore be returned under its own name. Pools last for one track.
class Pools {
public:
    static void Initialize();
    static void Reset();

    // Of "Prefabs/" + path + name, with one instance more than the amount. None when there is no such
    // resource.
    static PoolData* CreatePool(std::string_view aPath, std::string_view aPrefab, int anAmount,
                                bool anAllowNew = false);
    static bool DoesPoolExist(std::string_view aPoolName);

    // An active instance without a parent, or none. `aDynamicPool` makes a growing pool when there is none
    // yet.
    static Handle<SceneObject> GetObjectFromPool(std::string_view aPath, std::string_view aPoolName,
                                                 bool aDynamicPool = false);
    static Handle<SceneObject> GetObjectFromPool(std::string_view aPoolName);

    // Strips, at once, the components that the resource does not carry; the others keep their state. Without
    // such a pool the object is destroyed.
    static void ReturnObjectToPool(std::string_view aPoolName, Handle<SceneObject> anObject,
                                   bool aRemoveComponents = true);

    static inline Handle<SceneObject> poolHolder;
    static inline StringMap<std::shared_ptr<PoolData>> availablePools;
    static inline Handle<PoolVisualizer> poolVisualizer;
    static inline bool debug = false;
};
