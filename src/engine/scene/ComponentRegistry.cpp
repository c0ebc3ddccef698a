/*
 * Keeps the tables by which component classes are made, and event handlers reached, by name.
 * Insert files a class under both its type and its name. Send offers an event to the components of
 * one object, and EventBinding::Invoke repeats that up through the ancestors when the binding has
 * no target.
 */
#include "engine/scene/ComponentRegistry.h"

#include <typeindex>

#include "engine/base/Strings.h"
#include "engine/scene/EventBinding.h"
#include "engine/scene/Frame.h"
#include "engine/scene/TypeName.h"

namespace {

std::unordered_map<std::type_index, ComponentClass> classes;
StringMap<const ComponentClass*> classesByName;
StringMap<std::vector<std::function<bool(Component&, int)>>> handlers;

}  // namespace

Handle<Component> ComponentClass::AddTo(SceneObject& anObject) const {
    std::unique_ptr<Component> component = create();
    // Taken before the move empties the pointer. It reads as none if the component is destroyed
    // while it is being attached.
    const Handle<Component> handle = component.get();
    anObject.Attach(std::move(component));
    return handle;
}

void ComponentRegistry::Insert(const std::type_info& aType, ComponentClass anEntry) {
    anEntry.name = TypeName(aType);
    // A second insertion of a type keeps the first entry. Entries of an unordered_map stay where
    // they are when it grows, so the table by name can point at them.
    const ComponentClass& entry = classes.try_emplace(aType, std::move(anEntry)).first->second;
    classesByName[entry.name] = &entry;
}

void ComponentRegistry::InsertHandler(std::string_view aName, Handler aHandler) {
    // Several classes may register the same name; each handler answers false for a component that
    // is not of its class.
    handlers[std::string(aName)].push_back(std::move(aHandler));
}

const ComponentClass* ComponentRegistry::Find(std::string_view aName) {
    const auto entry = classesByName.find(aName);
    return entry != classesByName.end() ? entry->second : nullptr;
}

const ComponentClass* ComponentRegistry::Find(const std::type_info& aType) {
    const auto entry = classes.find(aType);
    return entry != classes.end() ? &entry->second : nullptr;
}

bool ComponentRegistry::Send(SceneObject& aTarget, std::string_view aHandler, int anArgument) {
    const auto candidates = handlers.find(aHandler);
    if (candidates == handlers.end()) return false;
    bool handled = false;
    aTarget.ForEachComponent([&](Component& aComponent) {
        for (const Handler& handler : candidates->second) {
            // This leaves only the lambda, so the remaining components are still visited but not
            // called.
            if (handled) return;
            handled = true;  // stays so when the handler raises an error
            Guarded(aComponent, [&] { handled = handler(aComponent, anArgument); });
        }
    });
    return handled;
}

void EventBinding::Invoke(SceneObject& aSender) const {
    for (SceneObject* receiver = target ? target.Get() : &aSender; receiver; receiver = receiver->Parent()) {
        if (ComponentRegistry::Send(*receiver, handler, argument.value_or(0))) return;
        // A binding with a target tries that object alone and does not climb to its parents.
        if (target) break;
    }
    Faults::Report(aSender.Path(), fmt::format("nothing handles \"{}\"", handler));
}
