/*
 * Indexes scene objects by name and counts them; Leave looks under the current name, so that must
 * still be the one given to Enter.
 */
#include "engine/scene/World.h"

World& World::Get() {
    static World& world = *new World;
    return world;
}

void World::Enter(SceneObject& anObject) {
    byName[anObject.Name()].push_back(&anObject);
    ++objectCount;
}

void World::Leave(SceneObject& anObject) {
    const auto entry = byName.find(anObject.Name());
    std::erase(entry->second, &anObject);
    if (entry->second.empty()) byName.erase(entry);
    --objectCount;
}
