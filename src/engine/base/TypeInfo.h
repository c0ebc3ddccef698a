#pragma once

#include <array>
#include <boost/describe/members.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enums.h"
#include "engine/base/FunctionRef.h"

using Json = nlohmann::ordered_json;

struct TypeInfo;

struct FieldInfo {
    const char* name;
    const TypeInfo& (*type)();
    void* (*locate)(void* aRecord);
};

// What generic code needs to read, write and walk a value whose type it learns at run time. There is
// one per type, so `&type == &TypeOf<Vector3>()` recognises a type.
struct TypeInfo {
    enum class Kind { Bool, Int, Int64, Float, Double, Text, Enum, Record, List, Map, Optional, Json, Link };
    using Visitor = FunctionRef<void(std::string_view aKey, void* anElement)>;

    Kind kind;
    void (*assign)(void* aTarget, const void* aSource) = nullptr;  // none for a type that cannot be copied
    void (*reset)(void* aValue) = nullptr;                         // back to a default-constructed value

    // Enum
    std::span<const EnumEntry> entries;
    int (*getEnum)(const void* aValue) = nullptr;
    void (*setEnum)(void* aValue, int aNumber) = nullptr;

    // Record, and Link: a value that a text names, such as a resource by its path. A record has
    // `fromText` when it declares `static T FromText(std::string_view)`.
    std::vector<FieldInfo> fields;
    void (*fromText)(void* aValue, std::string_view aText) = nullptr;

    // Link to an object or component of the scene: the scene module's operations on it.
    const struct HandleOperations* handle = nullptr;

    // List, Map and Optional. `add` makes a default element and lets the visitor fill it; an array has no
    // `add` and is filled through `each`.
    const TypeInfo& (*element)() = nullptr;
    void (*each)(void* aContainer, Visitor aVisitor) = nullptr;
    void (*add)(void* aContainer, std::string_view aKey, Visitor aVisitor) = nullptr;

    const FieldInfo* FindField(std::string_view aName) const;
};

// Specialise this to teach the field tables a new kind of field.
template <class T>
struct TypeDescription;

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = [] {
        TypeInfo info = TypeDescription<T>::Describe();
        if constexpr (std::is_copy_assignable_v<T> && std::is_default_constructible_v<T>) {
            info.assign = [](void* aTarget, const void* aSource) {
                *static_cast<T*>(aTarget) = *static_cast<const T*>(aSource);
            };
            info.reset = [](void* aValue) { *static_cast<T*>(aValue) = T(); };
        }
        return info;
    }();
    return type;
}

template <class T>
concept HasFields = requires(const T* aRecord) {
    FieldOwnerOf(aRecord);
};

// The class whose field table serves T: T itself, or its nearest base that has one.
template <HasFields T>
using FieldOwner = std::remove_pointer_t<decltype(FieldOwnerOf(static_cast<const T*>(nullptr)))>;

template <class T>
struct TypeDescription {
    static TypeInfo Describe() {
        using Kind = TypeInfo::Kind;
        if constexpr (std::is_same_v<T, bool>)
            return {Kind::Bool};
        else if constexpr (std::is_same_v<T, int>)
            return {Kind::Int};
        else if constexpr (std::is_same_v<T, int64_t>)
            return {Kind::Int64};
        else if constexpr (std::is_same_v<T, float>)
            return {Kind::Float};
        else if constexpr (std::is_same_v<T, double>)
            return {Kind::Double};
        else if constexpr (std::is_same_v<T, std::string>)
            return {Kind::Text};
        else if constexpr (std::is_same_v<T, Json>)
            return {Kind::Json};
        else if constexpr (std::is_enum_v<T>)
            return DescribeEnum();
        else
            return DescribeRecord();
    }

private:
    static TypeInfo DescribeEnum() {
        return {
            .kind = TypeInfo::Kind::Enum,
            .entries = EnumEntries<T>(),
            .getEnum = [](const void* aValue) { return static_cast<int>(*static_cast<const T*>(aValue)); },
            .setEnum = [](void* aValue, int aNumber) { *static_cast<T*>(aValue) = static_cast<T>(aNumber); }};
    }

    template <class Member>
    static FieldInfo DescribeField() {
        using Field = std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>;
        return {Member::name, &TypeOf<Field>,
                [](void* aRecord) -> void* { return &(static_cast<T*>(aRecord)->*Member::pointer); }};
    }

    static TypeInfo DescribeRecord() {
        static_assert(HasFields<T>, "this type cannot be a field: give it a FIELDS table");
        using namespace boost::describe;
        TypeInfo info{TypeInfo::Kind::Record};
        info.fields = []<template <class...> class List, class... Member>(List<Member...>) {
            return std::vector<FieldInfo>{DescribeField<Member>()...};
        }(describe_members<FieldOwner<T>, mod_any_access | mod_inherited>{});
        if constexpr (requires { T::FromText(std::string_view()); }) {
            info.fromText = [](void* aValue, std::string_view aText) {
                *static_cast<T*>(aValue) = T::FromText(aText);
            };
        }
        return info;
    }
};

template <class T>
struct TypeDescription<std::vector<T>> {
    static TypeInfo Describe() {
        return {.kind = TypeInfo::Kind::List, .element = &TypeOf<T>, .each = Each, .add = Add};
    }
    static void Each(void* aList, TypeInfo::Visitor aVisitor) {
        for (auto&& element : *static_cast<std::vector<T>*>(aList)) {
            if constexpr (std::is_same_v<T, bool>) {  // packed into bits, which have no address
                bool flag = element;
                aVisitor({}, &flag);
                element = flag;
            } else {
                aVisitor({}, &element);
            }
        }
    }
    static void Add(void* aList, std::string_view aKey, TypeInfo::Visitor aVisitor) {
        auto& list = *static_cast<std::vector<T>*>(aList);
        if constexpr (std::is_same_v<T, bool>) {
            bool flag = false;
            aVisitor(aKey, &flag);
            list.push_back(flag);
        } else {
            aVisitor(aKey, &list.emplace_back());
        }
    }
};

template <class T, size_t Size>
struct TypeDescription<std::array<T, Size>> {
    static TypeInfo Describe() { return {.kind = TypeInfo::Kind::List, .element = &TypeOf<T>, .each = Each}; }
    static void Each(void* anArray, TypeInfo::Visitor aVisitor) {
        for (T& element : *static_cast<std::array<T, Size>*>(anArray)) aVisitor({}, &element);
    }
};

template <class T, class Less>
struct TypeDescription<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    static TypeInfo Describe() {
        return {.kind = TypeInfo::Kind::Map, .element = &TypeOf<T>, .each = Each, .add = Add};
    }
    static void Each(void* aMap, TypeInfo::Visitor aVisitor) {
        for (auto& [key, element] : *static_cast<Map*>(aMap)) aVisitor(key, &element);
    }
    static void Add(void* aMap, std::string_view aKey, TypeInfo::Visitor aVisitor) {
        aVisitor(aKey, &(*static_cast<Map*>(aMap))[std::string(aKey)]);
    }
};

template <class Holder, class T>
struct OptionalDescription {
    static TypeInfo Describe() {
        return {.kind = TypeInfo::Kind::Optional, .element = &TypeOf<T>, .each = Each, .add = Add};
    }
    static void Each(void* aHolder, TypeInfo::Visitor aVisitor) {
        if (Holder& holder = *static_cast<Holder*>(aHolder)) aVisitor({}, &*holder);
    }
    static void Add(void* aHolder, std::string_view aKey, TypeInfo::Visitor aVisitor) {
        Holder& holder = *static_cast<Holder*>(aHolder);
        if constexpr (std::is_same_v<Holder, std::shared_ptr<T>>) {
            holder = std::make_shared<T>();
        } else {
            holder = T();
        }
        aVisitor(aKey, &*holder);
    }
};

template <class T>
struct TypeDescription<std::optional<T>> : OptionalDescription<std::optional<T>, T> {};
template <class T>
struct TypeDescription<std::shared_ptr<T>> : OptionalDescription<std::shared_ptr<T>, T> {};
