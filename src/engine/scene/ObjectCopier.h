#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

struct TypeInfo;

// Copies a subtree through its components' field tables.
class ObjectCopier {
public:
    // The copy is dormant, also under a live parent, until its root is woken.
    static SceneObject& Copy(const SceneObject& aSource, SceneObject* aParent);

private:
    SceneObject& CopyStructure(const SceneObject& aSource, SceneObject* aParent);
    void CopyFields(const TypeInfo& aType, void* aTarget, void* aSource);
    void CopyValue(const TypeInfo& aType, void* aTarget, void* aSource);

    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<std::pair<Component*, Component*>> components;  // each source with its copy
};
