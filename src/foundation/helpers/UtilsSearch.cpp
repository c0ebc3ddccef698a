/*
 * Finds scene objects by name, layer, tag or place, and materials by name. The name searches
 * differ in order and reach, which matters when names repeat: some look only below the starting
 * object and prefer the last child, others work from the top down and can return the starting
 * object itself. The remaining ones climb through parents, walk the scene's roots or cast a ray. A
 * null starting object gives null.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/Utils.h"

namespace {

// The search order that decides which of several equally named parts wins: the last child first, and a
// child's own subtree before the child.
SceneObject* LastDeepest(const SceneObject& anObject, std::string_view aName) {
    // With the children Wheel and Body, where Body holds another Wheel, the search enters Body
    // first and returns the inner Wheel, not the direct child. The starting object is never a
    // match.
    for (int i = anObject.ChildCount() - 1; i >= 0; --i) {
        SceneObject* child = anObject.Child(i);
        if (SceneObject* below = LastDeepest(*child, aName)) return below;
        if (child->Name() == aName) return child;
    }
    return nullptr;
}

SceneObject* LastChildNamed(const SceneObject& anObject, std::string_view aName) {
    for (int i = anObject.ChildCount() - 1; i >= 0; --i) {
        if (SceneObject* child = anObject.Child(i); child->Name() == aName) return child;
    }
    return nullptr;
}

SceneObject* FirstInPreOrder(SceneObject& anObject, FunctionRef<bool(const SceneObject&)> aMatch) {
    // The object is tested before its children, and a whole subtree before the next sibling, so a
    // match deep under the first child wins over the second child itself.
    if (aMatch(anObject)) return &anObject;
    for (int i = 0; i < anObject.ChildCount(); ++i) {
        if (SceneObject* found = FirstInPreOrder(*anObject.Child(i), aMatch)) return found;
    }
    return nullptr;
}

// Bounds the climb in FindTopParentInCurrentLayer: with more than 15 matching parents, the
// fifteenth is returned.
constexpr int maxClimb = 15;
// The ray starts a little above the position, so that a surface at exactly that height still lies
// in its path.
constexpr float probeLift = 0.025f;
// Counted from the lifted start, so the probe reaches 99.975 below the given position.
constexpr float probeLength = 100.0f;

}  // namespace

Handle<SceneObject> Utils::FindChild(Handle<SceneObject> anObject, std::string_view aName) {
    if (!anObject || aName.empty()) return nullptr;
    return LastDeepest(*anObject, aName);
}

Handle<SceneObject> Utils::FindChildSimple(Handle<SceneObject> anObject, std::string_view aName) {
    if (!anObject) return nullptr;
    return LastChildNamed(*anObject, aName);
}

Handle<SceneObject> Utils::FindChildAbsolute(Handle<SceneObject> anObject,
                                             const std::vector<std::string>& aNameList) {
    SceneObject* step = anObject;
    for (const std::string& name : aNameList) {
        if (!step) return nullptr;
        // Each name picks the last direct child that bears it, with no way back: if that child
        // lacks the next name, an earlier namesake is not tried. An empty list returns anObject.
        step = LastChildNamed(*step, name);
    }
    return step;
}

Handle<SceneObject> Utils::Search(Handle<SceneObject> target, std::string_view name) {
    if (!target) return nullptr;
    return FirstInPreOrder(*target, [&](const SceneObject& anObject) { return anObject.Name() == name; });
}

Handle<SceneObject> Utils::FindChildByNameContains(Handle<SceneObject> anObject,
                                                   std::string_view aContainsString) {
    if (!anObject) return nullptr;
    return FirstInPreOrder(*anObject, [&](const SceneObject& anObject) {
        // Upper and lower case differ here. An empty search string is contained in every name and
        // so returns the starting object.
        return anObject.Name().find(aContainsString) != std::string::npos;
    });
}

Handle<SceneObject> Utils::FindTopParentInCurrentLayer(Handle<SceneObject> anObject, int aLayer) {
    SceneObject* reached = anObject;
    for (int step = 0; reached && step < maxClimb; ++step) {
        SceneObject* parent = reached->Parent();
        // Only parents are tested, not the starting object's own layer. The climb ends at the
        // first parent in another layer, even if matching ones lie higher.
        if (!parent || parent->Layer() != aLayer) break;
        reached = parent;
    }
    return reached;
}

Handle<SceneObject> Utils::FindTopParentWithTag(Handle<SceneObject> anObject, std::string_view aTag) {
    // The search begins with the object itself and stops at the nearest one with the tag. If there
    // is none, the starting object comes back, so a result alone does not prove that the tag was
    // found.
    for (SceneObject* object = anObject; object; object = object->Parent()) {
        if (object->Tag() == aTag) return object;
    }
    return anObject;
}

Asset<Material> Utils::FindMaterialInChildren(Handle<SceneObject> anObject, std::string_view aMaterialName) {
    if (!anObject) return nullptr;
    for (const Handle<MeshRenderer>& renderer : anObject->GetAllInChildren<MeshRenderer>()) {
        Asset<Material> material = renderer->SharedMaterial();
        if (material && material->name == aMaterialName) return material;
    }
    return nullptr;
}

std::optional<std::vector<Handle<SceneObject>>> Utils::FindSceneObjectsWithLayer(int aLayer) {
    std::vector<Handle<SceneObject>> active;
    for (const Handle<SceneObject>& root : Scene::Roots()) {
        root->Walk(SceneObject::Search::ActiveOnly, [&](SceneObject& anObject) {
            if (anObject.IsActive()) active.push_back(anObject);
        });
    }
    std::vector<Handle<SceneObject>> found;
    // Going backwards puts the object visited last by the walk first in the result.
    for (auto object = active.rbegin(); object != active.rend(); ++object) {
        if ((*object)->Layer() == aLayer) found.push_back(*object);
    }
    // No match gives nullopt and not an empty list, so a list that is returned holds at least one
    // object.
    if (found.empty()) return std::nullopt;
    return found;
}

Handle<SceneObject> Utils::GetParentBelow(Vector3 aPosition) {
    const RayHit hit = Physics::RayCast(Ray{aPosition + Vector3::up * probeLift, Vector3::down}, probeLength);
    return hit ? hit.object : nullptr;
}
