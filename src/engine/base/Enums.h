/*
 * Gives the names and values of an enumeration as one span, whichever way they were declared, and
 * converts between name and value by a linear search through it.
 */
#pragma once

#include <array>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/Fields.h"

// The names of an enumeration's values, as ENUM_NAMES declared them.
template <class Enum>
std::span<const EnumEntry> EnumEntries() {
    // A hand-written EnumEntriesOf, found by the argument's type, takes precedence over the
    // described names.
    if constexpr (requires { EnumEntriesOf(Enum{}); }) {
        return EnumEntriesOf(Enum{});
    } else {
        // Static, because the returned span points into it.
        static constexpr auto entries = []<template <class...> class List, class... Value>(List<Value...>) {
            return std::array{EnumEntry{Value::name, static_cast<int>(Value::value)}...};
        }(boost::describe::describe_enumerators<Enum>{});
        return entries;
    }
}

// Empty for a value without a name.
template <class Enum>
const char* EnumName(Enum aValue) {
    for (const EnumEntry& entry : EnumEntries<Enum>()) {
        if (entry.value == static_cast<int>(aValue)) return entry.name;
    }
    return "";
}

// The name must match exactly, including case; otherwise the result is empty.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view aName) {
    for (const EnumEntry& entry : EnumEntries<Enum>()) {
        if (entry.name == aName) return static_cast<Enum>(entry.value);
    }
    return std::nullopt;
}
