#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/TypeInfo.h"
#include "foundation/DicEntry.h"

struct Color;
struct Vector2;
struct Vector3;

// Fills a record from a data-file dictionary through its field table; Utils::ParseDictionaryToClass is the
// way in. A nested record is bound from a dictionary value, unless its type says that the value is a name
// and where the dictionary of that name is:
//
//     static const Dictionary& DataEntry(const std::string& aName);
class RecordBinding {
public:
    template <class Record>
    static void Bind(const Dictionary& aDictionary, Record& aRecord) {
        ForEachField<Record>([&](auto aField) {
            WithEntry(aDictionary, aField.name,
                      [&](const DicEntry& anEntry) { Read(anEntry, aRecord.*aField.pointer); });
        });
    }

    template <class Record>
    static void BindCached(const Dictionary& aDictionary, std::string_view aReferenceName, Record& aRecord) {
        if (const void* first = FindCached(typeid(Record), aReferenceName)) {
            CopyFields(*static_cast<const Record*>(first), aRecord);
            return;
        }
        Bind(aDictionary, aRecord);
        const auto copy = std::make_shared<Record>();
        CopyFields(aRecord, *copy);
        Cache(typeid(Record), aReferenceName, copy);
    }

private:
    template <class Record, class Visitor>
    static void ForEachField(Visitor aVisitor) {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<FieldOwner<Record>, mod_any_access | mod_inherited>>(
            aVisitor);
    }

    template <class Record>
    static void CopyFields(const Record& aSource, Record& aTarget) {
        ForEachField<Record>([&](auto aField) { aTarget.*aField.pointer = aSource.*aField.pointer; });
    }

    static void Read(const DicEntry& anEntry, bool& aField);
    static void Read(const DicEntry& anEntry, int& aField);
    static void Read(const DicEntry& anEntry, float& aField);
    static void Read(const DicEntry& anEntry, std::string& aField);
    static void Read(const DicEntry& anEntry, std::vector<int>& aField);
    static void Read(const DicEntry& anEntry, std::vector<float>& aField);
    static void Read(const DicEntry& anEntry, std::vector<std::string>& aField);
    static void Read(const DicEntry& anEntry, Vector2& aField);
    static void Read(const DicEntry& anEntry, Vector3& aField);
    static void Read(const DicEntry& anEntry, Color& aField);

    template <class T>
    static void Read(const DicEntry& anEntry, std::optional<T>& aField) {
        Read(anEntry, aField.emplace());
    }

    template <class T>
    static void Read(const DicEntry& anEntry, std::shared_ptr<T>& aField) {
        Read(anEntry, *(aField = std::make_shared<T>()));
    }

    // A field of any other kind is left alone.
    template <class T>
    static void Read(const DicEntry& anEntry, T& aField) {
        if constexpr (std::is_enum_v<T>) {
            aField = static_cast<T>(ValueNamed(anEntry.s(), EnumEntries<T>()));
        } else if constexpr (HasFields<T>) {
            T record{};
            if constexpr (requires { T::DataEntry(anEntry.s()); }) {
                Bind(T::DataEntry(anEntry.s()), record);
            } else {
                Bind(anEntry.d(), record);
            }
            aField = std::move(record);
        }
    }

    // Does nothing without such a key, and adds the key to the message of any error.
    static void WithEntry(const Dictionary& aDictionary, std::string_view aKey,
                          FunctionRef<void(const DicEntry&)> aUse);
    static int ValueNamed(const std::string& aName, std::span<const EnumEntry> aValues);
    static const void* FindCached(const std::type_info& aClass, std::string_view aReferenceName);
    static void Cache(const std::type_info& aClass, std::string_view aReferenceName,
                      std::shared_ptr<const void> aRecord);
};
