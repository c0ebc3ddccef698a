#pragma once

#include <string_view>
#include <typeindex>

#include "engine/scene/Resources.h"

// Loads resources through the data store's cache, which keeps each for the whole run and remembers the paths
// that found nothing. Asking for one path as two kinds is an error. Paths may carry names from the player's
// records, so one that is absolute or climbs with ".." finds nothing.
class kResources {
public:
    template <class T>
    static Asset<T> Load(std::string_view aPath) {
        const auto load = [](std::string_view anAddress) -> std::shared_ptr<void> {
            return Resources::Load<T>(anAddress);
        };
        return std::static_pointer_cast<T>(LoadCached(aPath, typeid(T), load));
    }

    // A scene-object resource itself, not a copy.
    static Handle<SceneObject> LoadObject(std::string_view aPath);

    static void PreloadResources() {}

private:
    using Reader = std::shared_ptr<void> (*)(std::string_view);
    static std::shared_ptr<void> LoadCached(std::string_view aPath, std::type_index aKind, Reader aLoad);
};
