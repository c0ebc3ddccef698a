#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

// Declares the field table of a record or component, inside the class and after the fields, which may be
// private. The table drives JSON, scene files, data-file binding and copying. At most 52 names.
//
//     struct AwardsData {
//         int money = 0;
//         std::string vehicle = "None";
//         FIELDS(AwardsData, money, vehicle)
//     };
//
// A field is a bool, number, std::string, named enumeration or record; a std::vector, std::array,
// std::optional, std::shared_ptr or string-keyed std::map of those; a Handle, an Asset or raw Json.
#define FIELDS(Type, ...) FIELDS_WITH_BASES(Type, (), __VA_ARGS__)

// For a class whose base has a table too: the base's fields come first. A derived class that adds no
// field needs no table of its own.
#define DERIVED_FIELDS(Type, Base, ...) FIELDS_WITH_BASES(Type, (Base), __VA_ARGS__)

#define FIELDS_WITH_BASES(Type, Bases, ...)                   \
    BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())  \
    [[maybe_unused]] friend Type* FieldOwnerOf(const Type*) { \
        return nullptr;                                       \
    }

// Names the values of an enumeration, right after it: the first inside a class, the second outside.
// An enumeration of more than 52 values declares `std::span<const EnumEntry> EnumEntriesOf(Type)` instead.
#define NESTED_ENUM_NAMES(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)
#define ENUM_NAMES(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

struct EnumEntry {
    const char* name;
    int value;
};
