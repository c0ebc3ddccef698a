#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/LinkFields.h"

struct ComponentClass {
    std::string name;
    std::unique_ptr<Component> (*create)();
    const TypeInfo* fields = nullptr;                  // none for a class without a table
    void* (*record)(Component& aComponent) = nullptr;  // what the table's fields are located in

    Handle<Component> AddTo(SceneObject& anObject) const;
};

// Every component class that scene files, copies or a choice by name can make.
//
//     ComponentRegistry::Add<PausePanelScript, QuitPanelScript>();
//     ComponentRegistry::AddHandler("OnHorizonDown", &GameInputs::OnHorizonDown);
class ComponentRegistry {
public:
    // Each under the name of its class. Adding one twice is harmless.
    template <class... T>
    static void Add() {
        (AddOne<T>(), ...);
    }

    // A method that an EventBinding can name; it also serves the classes derived from T.
    template <class T>
    static void AddHandler(std::string_view aName, void (T::*aMethod)()) {
        AddHandlerOf<T>(aName, [aMethod](T& aTarget, int) { (aTarget.*aMethod)(); });
    }
    template <class T, class Number>
    static void AddHandler(std::string_view aName, void (T::*aMethod)(Number)) {
        AddHandlerOf<T>(aName, [aMethod](T& aTarget, int anArgument) {
            (aTarget.*aMethod)(static_cast<Number>(anArgument));
        });
    }

    static const ComponentClass* Find(std::string_view aName);
    static const ComponentClass* Find(const std::type_info& aType);

    // Calls the first component of the object that has this handler; false when there is none.
    static bool Send(SceneObject& aTarget, std::string_view aHandler, int anArgument = 0);

private:
    using Handler = std::function<bool(Component&, int)>;

    template <class T>
    static void AddOne() {
        ComponentClass entry{.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
        if constexpr (HasFields<T>) {
            entry.fields = &TypeOf<FieldOwner<T>>();
            entry.record = [](Component& aComponent) -> void* {
                return static_cast<FieldOwner<T>*>(static_cast<T*>(&aComponent));
            };
        }
        Insert(typeid(T), std::move(entry));
    }

    template <class T, class Call>
    static void AddHandlerOf(std::string_view aName, Call aCall) {
        InsertHandler(aName, [aCall](Component& aComponent, int anArgument) {
            T* target = dynamic_cast<T*>(&aComponent);
            if (target) aCall(*target, anArgument);
            return target != nullptr;
        });
    }

    static void Insert(const std::type_info& aType, ComponentClass anEntry);
    static void InsertHandler(std::string_view aName, Handler aHandler);
};
