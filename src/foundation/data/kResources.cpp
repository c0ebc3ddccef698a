/*
 * Looks resources up by path in the cache of Data, and loads and stores them on the first request.
 * LoadCached holds the shared logic on untyped pointers, and its callers cast the result back to
 * the kind they passed in.
 */
#include "foundation/data/kResources.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Data.h"

namespace {

// Names in a path may come from the player's editable records, so a path that would climb out of the
// content, or start from the top of the file system, finds nothing.
bool StaysInsideContent(std::string_view aPath) {
    if (aPath.starts_with('/') || aPath.starts_with('\\') || Contains(aPath, ":")) return false;
    // Backslashes become slashes first, so "a\..\b" is caught too. Only a whole part counts:
    // "a..b" passes.
    for (const std::string& part : Split(ReplaceAll(aPath, "\\", "/"), '/')) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<void> kResources::LoadCached(std::string_view aPath, std::type_index aKind, Reader aLoad) {
    auto cached = Data::cachedResources.find(aPath);
    if (cached == Data::cachedResources.end()) {
        std::shared_ptr<void> resource = StaysInsideContent(aPath) ? aLoad(aPath) : nullptr;
        // A null result is stored as well, so a path that found nothing is not tried again.
        cached = Data::cachedResources
                     .emplace(std::string(aPath), Data::CachedResource{aKind, std::move(resource)})
                     .first;
    }
    const Data::CachedResource& entry = cached->second;
    if (!entry.resource) return nullptr;
    // The callers' static casts are valid only because a differing kind stops here.
    if (entry.kind != aKind)
        Raise("The resource \"{}\" was first asked for as another kind of resource", aPath);
    return entry.resource;
}

Handle<SceneObject> kResources::LoadObject(std::string_view aPath) {
    // The cache holds shared pointers, so the handle is wrapped in one and copied out below.
    const auto load = [](std::string_view anAddress) -> std::shared_ptr<void> {
        const Handle<SceneObject> resource = Resources::LoadObject(anAddress);
        return resource ? std::make_shared<Handle<SceneObject>>(resource) : nullptr;
    };
    const auto resource =
        std::static_pointer_cast<Handle<SceneObject>>(LoadCached(aPath, typeid(SceneObject), load));
    return resource ? *resource : nullptr;
}
