#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TypeInfo.h"

// JSON from the field tables. Writing gives keys in declaration order and enumerations as integers.
// Reading also takes comments, an enumerator's name, a list for a record's fields in order ([1, 2, 3] for
// a vector) and a text for a record that has FromText ("#ff8000" for a colour). Absent keys keep their
// defaults and a stored list replaces the default one. Malformed text is always an error.

// Decides what happens to a value that does not fit its field.
class JsonReader {
public:
    // Strict, for content: a wrong value or an unknown key raises an error that names the key.
    JsonReader() = default;

    // Forgiving, for a player's records: unknown keys are ignored, and a wrong value leaves its field at
    // the default and adds a line to `aProblems`.
    explicit JsonReader(std::vector<std::string>& aProblems) : problems(&aProblems) {}

    virtual ~JsonReader() = default;

    // Fills `aValue` in place; `aKey` is how messages name it.
    void Read(const Json& aJson, const TypeInfo& aType, void* aValue, std::string_view aKey = {});
    void ReadText(std::string_view aText, const TypeInfo& aType, void* aValue);

protected:
    virtual void ReadLink(std::string_view aText, const TypeInfo& aType, void* aValue);

private:
    void ReadValue(const Json& aJson, const TypeInfo& aType, void* aValue);
    void ReadRecord(const Json& aJson, const TypeInfo& aType, void* aValue);
    void ReadContainer(const Json& aJson, const TypeInfo& aType, void* aValue);

    std::vector<std::string>* problems = nullptr;
    std::string path;
};

// Raises an error with the line and column, also for nesting deep enough to endanger the stack.
Json ParseJson(std::string_view aText);

Json WriteJson(const TypeInfo& aType, const void* aValue);
std::string WriteJsonText(const TypeInfo& aType, const void* aValue, bool anIndented);
void ReadJsonFile(const std::filesystem::path& aFile, const TypeInfo& aType, void* aValue);

template <class T>
std::string ToJson(const T& aRecord, bool anIndented = false) {
    return WriteJsonText(TypeOf<T>(), &aRecord, anIndented);
}

template <class T>
T FromJson(std::string_view aText, JsonReader aReader = {}) {
    T record{};
    aReader.ReadText(aText, TypeOf<T>(), &record);
    return record;
}

template <class T>
T FromJsonValue(const Json& aJson, std::string_view aKey = {}) {
    T record{};
    JsonReader().Read(aJson, TypeOf<T>(), &record, aKey);
    return record;
}

// Strict; an error names the file and the key.
template <class T>
T FromJsonFile(const std::filesystem::path& aFile) {
    T record{};
    ReadJsonFile(aFile, TypeOf<T>(), &record);
    return record;
}
