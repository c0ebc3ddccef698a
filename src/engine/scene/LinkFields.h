#pragma once

#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

// Lets handles and assets be fields. The class that they refer to must be complete where the field table is
// used, which for a component is where it is registered.

struct HandleOperations {
    Tracked* (*get)(const void* aHandle);
    void (*set)(void* aHandle, Tracked* aTarget);
    // Points the handle at the object, or at its first component of the handle's class, if it has one.
    bool (*setFromObject)(void* aHandle, SceneObject& anObject);
};

template <class T>
struct TypeDescription<Handle<T>> {
    static TypeInfo Describe() {
        static constexpr HandleOperations operations{Get, Set, SetFromObject};
        return {.kind = TypeInfo::Kind::Link, .handle = &operations};
    }
    static Tracked* Get(const void* aHandle) {
        return dynamic_cast<Tracked*>(static_cast<const Handle<T>*>(aHandle)->Get());
    }
    static void Set(void* aHandle, Tracked* aTarget) {
        *static_cast<Handle<T>*>(aHandle) = dynamic_cast<T*>(aTarget);
    }
    static bool SetFromObject(void* aHandle, SceneObject& anObject) {
        Handle<T>& handle = *static_cast<Handle<T>*>(aHandle);
        if constexpr (std::is_same_v<T, SceneObject>) {
            handle = anObject;
        } else {
            handle = anObject.Get<T>();
        }
        return handle != nullptr;
    }
};

template <class T>
struct TypeDescription<Asset<T>> {
    static TypeInfo Describe() { return {.kind = TypeInfo::Kind::Link, .fromText = Load}; }
    static void Load(void* anAsset, std::string_view anAddress) {
        if (!(*static_cast<Asset<T>*>(anAsset) = Resources::Load<T>(anAddress))) {
            Raise("there is no resource \"{}\"", anAddress);
        }
    }
};
