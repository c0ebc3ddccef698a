#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/scene/Handle.h"
#include "foundation/DicEntry.h"

class SceneObject;

// Everything that the game reads from its three data files, loaded once for the whole run. An entry is
// reached as Data::shared.At("Weapons").d().At("MachineGun").d().
class Data {
public:
    static constexpr int levelCount = 100;

    struct CachedResource {
        std::type_index kind;
        std::shared_ptr<void> resource;  // none when the load found nothing
    };

    // Raises an error that names the file when one is missing, malformed or lacks a section.
    static void Initialize();

    static inline Dictionary shared;
    static inline Dictionary challenges;  // the entries of the section "ChallengeData"
    static inline Dictionary vehicles;
    static inline std::vector<int> levels;  // the experience at which level 1, 2, ... begins
    static inline Handle<SceneObject> parentObject;
    static inline bool initialized = false;

    // Records as they were first bound, by class and reference name.
    static inline StringMap<StringMap<std::shared_ptr<const void>>> cachedClasses;
    static inline StringMap<CachedResource> cachedResources;
};
