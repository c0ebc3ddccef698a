/*
 * Registers pools by prefab name and passes requests for objects on to them. Initialize comes
 * first, because CreatePool parks its instances under the holder made there. Asking for an unknown
 * pool gives nothing or makes one on the spot, and returning to an unknown pool destroys the
 * object.
 */
#include "foundation/Pools.h"

#include <set>

#include "engine/base/Log.h"
#include "foundation/Utils.h"
#include "foundation/pools/PoolData.h"

void Pools::Initialize() {
    poolHolder = Utils::FindOrCreate("_Pools");
    poolVisualizer = poolHolder->Add<PoolVisualizer>();
    availablePools.clear();
}

void Pools::Reset() {
    availablePools.clear();
}

PoolData* Pools::CreatePool(std::string_view aPath, std::string_view aPrefab, int anAmount, bool anAllowNew) {
    auto pool = std::make_shared<PoolData>();
    if (!pool->Initialize(aPath, aPrefab, anAmount, anAllowNew, poolHolder)) {
        // Once for each name, since the effects that ask for it may ask every frame.
        static std::set<std::string, std::less<>> reported;
        if (reported.emplace(std::string(aPath) + std::string(aPrefab)).second)
            Log::Error("[PoolManager] CreatePool. There is no resource Prefabs/{}{} to pool.", aPath,
                       aPrefab);
        return nullptr;
    }
    // The path is not part of the key, so a pool with the same prefab name takes the place of the
    // earlier one. The returned pointer does not own the pool.
    availablePools.insert_or_assign(std::string(aPrefab), pool);
    if (poolVisualizer) poolVisualizer->allPoolData.push_back(pool);
    return pool.get();
}

bool Pools::DoesPoolExist(std::string_view aPoolName) {
    return availablePools.contains(aPoolName);
}

Handle<SceneObject> Pools::GetObjectFromPool(std::string_view aPath, std::string_view aPoolName,
                                             bool aDynamicPool) {
    const auto found = availablePools.find(aPoolName);
    PoolData* pool = found != availablePools.end() ? found->second.get() : nullptr;
    // The amount 1 yields two instances, as PoolData::Initialize makes one extra, and the pool
    // grows from there. The path matters only in this case.
    if (!pool && aDynamicPool) pool = CreatePool(aPath, aPoolName, 1, true);
    if (!pool) {
        if (debug && !aDynamicPool)
            Log::Info(
                "[PoolManager] GetObjectFromPool. This is a last resort fallback! There is no pool with this "
                "name: {}",
                aPoolName);
        return nullptr;
    }
    return pool->GetObject();
}

Handle<SceneObject> Pools::GetObjectFromPool(std::string_view aPoolName) {
    // No pool is made on this route, so the empty path is never used to look for a resource.
    return GetObjectFromPool({}, aPoolName, false);
}

void Pools::ReturnObjectToPool(std::string_view aPoolName, Handle<SceneObject> anObject,
                               bool aRemoveComponents) {
    const auto found = availablePools.find(aPoolName);
    if (found != availablePools.end()) {
        found->second->ReturnObject(anObject, aRemoveComponents);
        return;
    }
    if (debug)
        Log::Info(
            "[PoolManager] ReturnObjectToPool. This is a last resort fallback! There is no pool with this "
            "name: {}. This object will be destroyed instead.",
            aPoolName);
    if (anObject) anObject->Destroy();
}
