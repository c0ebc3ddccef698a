/*
 * Converts between JSON and C++ values by walking TypeInfo tables, so one reader and one writer
 * serve every described type. Read recurses through ReadValue, ReadRecord and ReadContainer, and
 * `path` grows and shrinks with it to name the place of an error. A value that does not fit throws
 * a Mismatch, which the nearest Read turns into a raised Error or, when the reader has a
 * `problems` list, into an entry there, after which reading goes on. WriteJson is the same walk in
 * the other direction.
 */
#include "engine/base/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace {

using Kind = TypeInfo::Kind;

constexpr int maxNesting = 200;

// A value that does not fit its field. JsonReader::Read adds the key and decides what becomes of it.
struct Mismatch {
    std::string reason;
};

void Expect(bool aFits, const char* anExpected, const Json& aJson) {
    if (!aFits) throw Mismatch{fmt::format("expected {}, found {}", anExpected, aJson.type_name())};
}

template <class Integer>
Integer ReadInteger(const Json& aJson) {
    // Accepts 3.0 as 3 and rejects 3.5, or 3000000000 for an int. The range is tested before the
    // cast, which would be undefined for a number that does not fit.
    Expect(aJson.is_number(), "a whole number", aJson);
    using Limits = std::numeric_limits<Integer>;
    const long double number = aJson.get<long double>();
    if (number != std::floor(number) || number < Limits::min() || number > Limits::max()) {
        throw Mismatch{fmt::format("{} is not a whole number within range", aJson.dump())};
    }
    return static_cast<Integer>(number);
}

template <class Real>
Real ReadReal(const Json& aJson) {
    Expect(aJson.is_number(), "a number", aJson);
    const Real number = static_cast<Real>(aJson.get<double>());
    // Tested after the narrowing, so 1e39 is refused for a float and accepted for a double.
    if (!std::isfinite(number)) throw Mismatch{fmt::format("{} is out of range", aJson.dump())};
    return number;
}

int ReadEnum(const Json& aJson, const TypeInfo& aType) {
    std::vector<const char*> names;
    for (const EnumEntry& entry : aType.entries) {
        // An entry matches by name if the JSON is a string and by value otherwise. The names
        // passed on the way serve the error message.
        if (aJson.is_string() ? aJson.get_ref<const std::string&>() == entry.name : aJson == entry.value) {
            return entry.value;
        }
        names.push_back(entry.name);
    }
    throw Mismatch{fmt::format("{} is none of {}", aJson.dump(), fmt::join(names, ", "))};
}

// Copying and walking a value recurse, so the depth is bounded before there is one.
void CheckNesting(std::string_view aText) {
    int depth = 0;
    for (size_t i = 0; i < aText.size(); ++i) {
        const std::string_view rest = aText.substr(i);
        if (rest[0] == '"') {
            // Brackets inside strings do not count. A backslash skips the character after it, so
            // an escaped quote does not end the string.
            for (++i; i < aText.size() && aText[i] != '"'; ++i) i += aText[i] == '\\';
        } else if (rest.starts_with("//")) {
            // With no line end left, the search result is cut to the text's length and the loop
            // ends.
            i = std::min(aText.find_first_of("\r\n", i), aText.size());
        } else if (rest.starts_with("/*")) {
            // The search starts behind the opening, so its star cannot also close the comment. The
            // index lands on the final slash, and the loop steps past it.
            i = std::min(aText.find("*/", i + 2), aText.size()) + 1;
        } else if (rest[0] == '[' || rest[0] == '{') {
            // 200 levels pass and the 201st raises.
            if (++depth > maxNesting) Raise("nested more than {} deep", maxNesting);
        } else if (rest[0] == ']' || rest[0] == '}') {
            --depth;
        }
    }
}

// The double that prints as the float's own shortest form: 0.1 rather than 0.10000000149.
double Widen(float aNumber) {
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, aNumber).ptr;
    double wide = 0.0;
    std::from_chars(text, end, wide);
    // The wide number is used if it narrows back to the same float; otherwise the float is widened
    // directly.
    return static_cast<float>(wide) == aNumber ? wide : aNumber;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view aName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == aName) return &field;
    }
    return nullptr;
}

Json ParseJson(std::string_view aText) {
    CheckNesting(aText);
    try {
        // The arguments after the text mean no callback, throw on errors and ignore comments.
        return Json::parse(aText, nullptr, true, true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        Raise("{}", message.substr(message.find("] ") + 2));  // without the library's error number
    }
}

void JsonReader::Read(const Json& aJson, const TypeInfo& aType, void* aValue, std::string_view aKey) {
    const size_t outer = path.size();
    // Names are joined by dots and indices are not: "groups", "[2]" and "name" give
    // "groups[2].name".
    if (!path.empty() && !aKey.empty() && aKey[0] != '[') path += '.';
    path += aKey;
    try {
        ReadValue(aJson, aType, aValue);
    } catch (const Mismatch& mismatch) {
        if (path.empty()) Raise("{}", mismatch.reason);
        // Raise throws an Error, which the enclosing Reads do not catch, so the path is added just
        // once.
        if (!problems) Raise("{}: {}", path, mismatch.reason);
        problems->push_back(fmt::format("{}: {}", path, mismatch.reason));
    }
    // Restores the path for the next sibling, also after a recorded problem.
    path.resize(outer);
}

void JsonReader::ReadText(std::string_view aText, const TypeInfo& aType, void* aValue) {
    Read(ParseJson(aText), aType, aValue);
}

void JsonReader::ReadLink(std::string_view aText, const TypeInfo& aType, void* aValue) {
    if (!aType.fromText) Raise("only a scene file can refer to an object");
    aType.fromText(aValue, aText);
}

void JsonReader::ReadValue(const Json& aJson, const TypeInfo& aType, void* aValue) {
    // A type with a text form takes a string here, whatever its kind; in any other JSON form it is
    // read by kind below.
    if (aJson.is_string() && (aType.fromText || aType.kind == Kind::Link)) {
        try {
            return ReadLink(aJson.get_ref<const std::string&>(), aType, aValue);
        } catch (const Error& error) {
            // Rethrown as a Mismatch, so that Read puts the path in front or records it like other
            // problems.
            throw Mismatch{error.what()};
        }
    }
    switch (aType.kind) {
        case Kind::Bool:
            Expect(aJson.is_boolean(), "true or false", aJson);
            *static_cast<bool*>(aValue) = aJson.get<bool>();
            return;
        case Kind::Int: *static_cast<int*>(aValue) = ReadInteger<int>(aJson); return;
        case Kind::Int64: *static_cast<int64_t*>(aValue) = ReadInteger<int64_t>(aJson); return;
        case Kind::Float: *static_cast<float*>(aValue) = ReadReal<float>(aJson); return;
        case Kind::Double: *static_cast<double*>(aValue) = ReadReal<double>(aJson); return;
        case Kind::Text:
            Expect(aJson.is_string(), "a text", aJson);
            *static_cast<std::string*>(aValue) = aJson.get<std::string>();
            return;
        case Kind::Enum: return aType.setEnum(aValue, ReadEnum(aJson, aType));
        case Kind::Json: *static_cast<Json*>(aValue) = aJson; return;
        // Strings were handled above, so null is the one form left, and it clears the link.
        case Kind::Link: Expect(aJson.is_null(), "a name", aJson); return aType.reset(aValue);
        case Kind::Record: return ReadRecord(aJson, aType, aValue);
        case Kind::List:
        case Kind::Map:
        case Kind::Optional: return ReadContainer(aJson, aType, aValue);
    }
}

void JsonReader::ReadRecord(const Json& aJson, const TypeInfo& aType, void* aValue) {
    const auto readField = [&](const FieldInfo& aField, const Json& aMember) {
        Read(aMember, aField.type(), aField.locate(aValue), aField.name);
    };
    // Without a problem list, a record may be written as a list of its values in table order:
    // ["SFX", "SFXVolume", -6] fills an AudioGroup. A shorter list leaves the remaining fields as
    // they were.
    if (aJson.is_array() && !problems) {
        if (aJson.size() > aType.fields.size()) {
            throw Mismatch{fmt::format("expected at most {} values", aType.fields.size())};
        }
        for (size_t i = 0; i < aJson.size(); ++i) readField(aType.fields[i], aJson[i]);
        return;
    }
    Expect(aJson.is_object(), "an object", aJson);
    // Fields that the object does not mention keep their present values, which is how defaults
    // survive. An unknown key is an error without a problem list and is skipped with one.
    for (const auto& [key, member] : aJson.get_ref<const Json::object_t&>()) {
        if (const FieldInfo* field = aType.FindField(key)) {
            readField(*field, member);
        } else if (!problems) {
            throw Mismatch{fmt::format("unknown key \"{}\"", key)};
        }
    }
}

void JsonReader::ReadContainer(const Json& aJson, const TypeInfo& aType, void* aValue) {
    const auto add = [&](std::string_view aKey, const Json& aMember) {
        // The table makes the new element and hands it to the callback, which reads into it.
        aType.add(aValue, aKey, [&](std::string_view, void* anElement) {
            Read(aMember, aType.element(), anElement, aKey);
        });
    };
    if (aType.kind == Kind::Optional) {
        // Emptied first, so null leaves it empty and any other value becomes its one element.
        aType.reset(aValue);
        if (!aJson.is_null()) add({}, aJson);
    } else if (aType.kind == Kind::Map) {
        Expect(aJson.is_object(), "an object", aJson);
        // The reset follows the check, so a value of the wrong form leaves the old contents alone.
        aType.reset(aValue);
        for (const auto& [key, member] : aJson.get_ref<const Json::object_t&>()) add(key, member);
    } else if (aType.add) {
        Expect(aJson.is_array(), "a list", aJson);
        aType.reset(aValue);
        for (size_t i = 0; i < aJson.size(); ++i) add(fmt::format("[{}]", i), aJson[i]);
    } else {
        // A list whose table has no `add` has a fixed size, so its elements are read in place.
        // Missing ones keep their values; surplus ones raise a mismatch after the others have been
        // read.
        Expect(aJson.is_array(), "a list", aJson);
        size_t size = 0;
        aType.each(aValue, [&](std::string_view, void* anElement) {
            if (size < aJson.size()) Read(aJson[size], aType.element(), anElement, fmt::format("[{}]", size));
            ++size;
        });
        if (aJson.size() > size) throw Mismatch{fmt::format("expected at most {} values", size)};
    }
}

Json WriteJson(const TypeInfo& aType, const void* aValue) {
    void* value = const_cast<void*>(aValue);  // the tables' accessors serve reading and writing alike
    Json json;
    // `aPlace` returns the spot in the result for a key, which lets lists, maps and optionals
    // share this loop.
    const auto eachElement = [&](FunctionRef<Json&(std::string_view)> aPlace) {
        aType.each(value, [&](std::string_view aKey, void* anElement) {
            aPlace(aKey) = WriteJson(aType.element(), anElement);
        });
    };
    switch (aType.kind) {
        case Kind::Bool: return *static_cast<bool*>(value);
        case Kind::Int: return *static_cast<int*>(value);
        case Kind::Int64: return *static_cast<int64_t*>(value);
        case Kind::Float: return Widen(*static_cast<float*>(value));
        case Kind::Double: return *static_cast<double*>(value);
        case Kind::Text: return *static_cast<std::string*>(value);
        case Kind::Enum: return aType.getEnum(value);
        case Kind::Json: return *static_cast<Json*>(value);
        // Stays null, which ReadValue takes as an empty link.
        case Kind::Link: break;
        case Kind::Record:
            json = Json::object();
            for (const FieldInfo& field : aType.fields)
                json[field.name] = WriteJson(field.type(), field.locate(value));
            break;
        case Kind::List:
            json = Json::array();
            eachElement([&](std::string_view) -> Json& { return json.emplace_back(); });
            break;
        case Kind::Map:
            json = Json::object();
            eachElement([&](std::string_view aKey) -> Json& { return json[std::string(aKey)]; });
            break;
        // An empty optional has no element to visit, so the result stays null; a full one is
        // written as the bare value.
        case Kind::Optional: eachElement([&](std::string_view) -> Json& { return json; }); break;
    }
    return json;
}

std::string WriteJsonText(const TypeInfo& aType, const void* aValue, bool anIndented) {
    // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced rather than thrown
    // on.
    return WriteJson(aType, aValue).dump(anIndented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

void ReadJsonFile(const std::filesystem::path& aFile, const TypeInfo& aType, void* aValue) {
    // Outside the try, because ReadFile's error already names the file and would otherwise name it
    // twice.
    const std::string text = ReadFile(aFile);
    try {
        JsonReader().ReadText(text, aType, aValue);
    } catch (const Error& error) {
        Raise("{}: {}", aFile.string(), error.what());
    }
}
