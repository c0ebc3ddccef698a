#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/base/Fields.h"
#include "vehicles/cameras/Cameras.h"

// Reads and writes one field of a camera record by its name, for the callers that steer a camera by the
// names of its keys. Only fields of the types that Cameras::Value holds take part.
namespace FieldAccess {

template <class Field>
constexpr bool isValueType =
    std::is_same_v<Field, bool> || std::is_same_v<Field, int> || std::is_same_v<Field, float> ||
    std::is_same_v<Field, std::string> || std::is_same_v<Field, Vector3> ||
    std::is_same_v<Field, Cameras::States> || std::is_same_v<Field, Handle<SceneObject>>;

// True when the record has the field, whether or not the value fitted it.
template <class Record>
bool Set(Record& aRecord, std::string_view aName, const Cameras::Value& aValue) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_any_access>>(
        [&](auto aField) {
            using Field = std::remove_cvref_t<decltype(aRecord.*aField.pointer)>;
            if constexpr (isValueType<Field>) {
                if (found || aName != aField.name) return;
                found = true;
                if (const Field* value = std::get_if<Field>(&aValue)) {
                    aRecord.*aField.pointer = *value;
                } else if constexpr (std::is_same_v<Field, float>) {
                    if (const int* whole = std::get_if<int>(&aValue)) aRecord.*aField.pointer = float(*whole);
                }
            }
        });
    return found;
}

template <class Record>
std::optional<Cameras::Value> Get(const Record& aRecord, std::string_view aName) {
    std::optional<Cameras::Value> value;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_any_access>>(
        [&](auto aField) {
            using Field = std::remove_cvref_t<decltype(aRecord.*aField.pointer)>;
            if constexpr (isValueType<Field>) {
                if (!value && aName == aField.name)
                    value.emplace(std::in_place_type<Field>, aRecord.*aField.pointer);
            }
        });
    return value;
}

}  // namespace FieldAccess
