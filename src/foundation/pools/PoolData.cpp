/*
 * Makes copies of one resource up front and then lends them out, moving them between the free and
 * the in-use list. Initialize has to succeed before an object is asked for, since source and
 * holder come from it. When no instance is free, the pool either grows or takes back the one lent
 * longest ago, depending on allowNew.
 */
#include "foundation/pools/PoolData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "foundation/data/kResources.h"
#include "foundation/extensions/TransformExtensions.h"

namespace {

void Remove(std::vector<Handle<SceneObject>>& aList, const SceneObject& anObject) {
    const auto found = std::ranges::find(aList, &anObject, &Handle<SceneObject>::Get);
    if (found != aList.end()) aList.erase(found);
}

}  // namespace

bool PoolData::Initialize(std::string_view aPath, std::string_view aPrefab, int anAmount, bool anAllowNew,
                          Handle<SceneObject> aPoolHolder) {
    prefab = aPrefab;
    source = kResources::LoadObject("Prefabs/" + std::string(aPath) + std::string(aPrefab));
    if (!source) return false;

    holder = SceneObject::Create(prefab);
    TransformExtensions::ResetToParent(holder, aPoolHolder);
    holder->SetActive(false);
    // Notes the class names of the resource's own components, for StripAddedComponents to spare.
    // The check goes by class, so an added second component of a class that the resource has stays
    // too.
    for (const Handle<Component>& component : source->GetAll()) {
        std::string name = component->ClassName();
        if (std::ranges::find(ignoreComponents, name) == ignoreComponents.end())
            ignoreComponents.push_back(std::move(name));
    }
    for (int i = 0; i <= anAmount; ++i) CreateObject();
    allowNew = anAllowNew;
    // Exactly one of the two is on: the pool may grow, or it recycles and so has to track what is
    // in use.
    forceReturn = !anAllowNew;
    return true;
}

void PoolData::CreateObject() {
    const Handle<SceneObject> instance = source->Instantiate(holder);
    instance->SetName(source->Name());
    TransformExtensions::Reset(instance);
    lastClone = instance;
    allObjects.push_back(instance);
    freeObjects.push_back(instance);
}

Handle<SceneObject> PoolData::GetObject() {
    // A user may have destroyed an instance instead of returning it.
    const auto gone = [](const Handle<SceneObject>& anObject) { return !anObject; };
    std::erase_if(freeObjects, gone);
    std::erase_if(inUseObjects, gone);
    if (freeObjects.empty()) {
        if (allowNew) {
            CreateObject();
        } else if (forceReturn && !inUseObjects.empty()) {
            // New loans go to the back of the list, so the front is the oldest. Returning it puts
            // it in freeObjects, from which the code below hands it straight out again.
            ReturnObject(inUseObjects.front());
        }
    }
    if (freeObjects.empty()) return nullptr;

    const Handle<SceneObject> instance = freeObjects.front();
    freeObjects.erase(freeObjects.begin());
    // It leaves the inactive holder before it is switched on.
    TransformExtensions::UnParent(instance);
    instance->SetActive(true);
    if (forceReturn) inUseObjects.push_back(instance);
    return instance;
}

bool PoolData::IsFree(const SceneObject& anObject) const {
    return std::ranges::find(freeObjects, &anObject, &Handle<SceneObject>::Get) != freeObjects.end();
}

void PoolData::ReturnObject(Handle<SceneObject> anObject, bool aRemoveComponents) {
    if (!anObject) return;
    if (IsFree(*anObject)) {
        Log::Warning("[PoolManager] ReturnObject. {} is already back in its pool.", anObject->Name());
        return;
    }
    if (forceReturn) Remove(inUseObjects, *anObject);
    if (aRemoveComponents) StripAddedComponents(*anObject);
    TransformExtensions::ResetToParent(anObject, holder);
    anObject->SetActive(false);
    freeObjects.push_back(anObject);
}

void PoolData::StripAddedComponents(SceneObject& anObject) const {
    for (const Handle<Component>& component : anObject.GetAll()) {
        if (std::ranges::find(ignoreComponents, component->ClassName()) == ignoreComponents.end())
            component->DestroyNow();
    }
}

void PoolData::Destroy() {
    for (auto object = allObjects.rbegin(); object != allObjects.rend(); ++object) {
        // An instance that a user destroyed is still listed here, but its handle is empty.
        if (*object) (*object)->Destroy();
    }
    if (holder) holder->Destroy();
}
