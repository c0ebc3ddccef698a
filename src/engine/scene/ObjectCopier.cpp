/*
 * Copies a tree of scene objects in two passes. CopyStructure first makes all objects and
 * components and notes in a map which copy belongs to which source; only then does CopyFields fill
 * in the values. That order lets a handle to anything inside the tree be turned to its copy, even
 * one that comes later in the tree, while handles to the outside stay as they are.
 */
#include "engine/scene/ObjectCopier.h"

#include "engine/scene/ComponentRegistry.h"

namespace {

using Kind = TypeInfo::Kind;

// Whether plain assignment would leave the copy pointing at the source's objects or sharing its records.
bool NeedsWalk(const TypeInfo& aType) {
    static std::unordered_map<const TypeInfo*, bool> known;
    // The entry starts as true, so a type that contains itself finds an answer and the recursion
    // ends. True is the careful answer, as it only costs a walk.
    if (const auto [entry, isNew] = known.try_emplace(&aType, true); !isNew) return entry->second;
    bool needed =
        aType.handle || aType.kind == Kind::Optional || (aType.element && NeedsWalk(aType.element()));
    for (const FieldInfo& field : aType.fields) needed = needed || NeedsWalk(field.type());
    return known[&aType] = needed;
}

const ComponentClass& ClassOf(const Component& aComponent) {
    const ComponentClass* entry = ComponentRegistry::Find(typeid(aComponent));
    if (!entry)
        Raise("{}: {} is not registered, so it cannot be copied", aComponent.Object().Path(),
              aComponent.ClassName());
    return *entry;
}

}  // namespace

SceneObject& ObjectCopier::Copy(const SceneObject& aSource, SceneObject* aParent) {
    if (aParent && !aParent->IsAlive())
        Raise("\"{}\" cannot be copied under a destroyed object", aSource.name);
    // Checks every component before anything is made, so that an unregistered one raises without
    // leaving half a copy behind.
    aSource.Walk(SceneObject::Search::IncludeInactive, [](SceneObject& anObject) {
        for (const auto& component : anObject.components) ClassOf(*component);
    });

    // The parent comes last, because it may lie inside the source.
    ObjectCopier copier;
    SceneObject& copy = copier.CopyStructure(aSource, nullptr);
    for (const auto& [source, target] : copier.components) {
        const ComponentClass& entry = ClassOf(*source);
        if (entry.fields) copier.CopyFields(*entry.fields, entry.record(*target), entry.record(*source));
    }
    if ((copy.parent = aParent)) aParent->children.push_back(&copy);
    return copy;
}

SceneObject& ObjectCopier::CopyStructure(const SceneObject& aSource, SceneObject* aParent) {
    SceneObject& copy = *new SceneObject(aSource.name, aParent, true);
    copies[&aSource] = &copy;
    copy.tag = aSource.tag;
    copy.layer = aSource.layer;
    copy.activeSelf = aSource.activeSelf;
    copy.localPosition = aSource.localPosition;
    copy.localRotation = aSource.localRotation;
    copy.localScale = aSource.localScale;
    copy.writtenAngles = aSource.writtenAngles;
    copy.hasWrittenAngles = aSource.hasWrittenAngles;

    for (const auto& source : aSource.components) {
        Component* component = ClassOf(*source).AddTo(copy);
        component->SetEnabled(source->IsEnabled());
        // Objects and components share one map, because a handle may point to either.
        copies[source.get()] = component;
        components.emplace_back(source.get(), component);
    }
    for (const SceneObject* child : aSource.children) CopyStructure(*child, &copy);
    return copy;
}

void ObjectCopier::CopyFields(const TypeInfo& aType, void* aTarget, void* aSource) {
    for (const FieldInfo& field : aType.fields)
        CopyValue(field.type(), field.locate(aTarget), field.locate(aSource));
}

// Assigns the whole value first where the type can, then walks into it only if that is not enough.
// Fields and elements come back here with their own types.
void ObjectCopier::CopyValue(const TypeInfo& aType, void* aTarget, void* aSource) {
    if (aType.assign) aType.assign(aTarget, aSource);
    if (aType.assign && !NeedsWalk(aType)) return;

    if (aType.handle) {
        // Null or an object outside the tree is not in the map, and the handle keeps what the
        // assignment gave it.
        const auto copy = copies.find(aType.handle->get(aSource));
        if (copy != copies.end()) aType.handle->set(aTarget, copy->second);
    } else if (aType.kind == Kind::Record) {
        CopyFields(aType, aTarget, aSource);
    } else if (aType.add) {
        // Emptied first, or the refilled elements would join those that the assignment has just
        // put there.
        aType.reset(aTarget);
        aType.each(aSource, [&](std::string_view aKey, void* aFrom) {
            aType.add(aTarget, aKey,
                      [&](std::string_view, void* aTo) { CopyValue(aType.element(), aTo, aFrom); });
        });
    } else {
        std::vector<void*> sources;
        aType.each(aSource, [&](std::string_view, void* aFrom) { sources.push_back(aFrom); });
        // Elements are paired by their place in the visit, so source and target must have the same
        // number in the same order.
        auto from = sources.begin();
        aType.each(aTarget, [&](std::string_view, void* aTo) { CopyValue(aType.element(), aTo, *from++); });
    }
}
