/*
 * Holds the parts of record binding that need no template: the readers for plain kinds of field,
 * and the cache of bound records in Data::cachedClasses. The templates in the header walk a
 * record's fields, call WithEntry for each and pick a Read overload by the field's type.
 * BindCached asks FindCached first and, on a miss, binds the record and stores a copy, so a class
 * and a non-empty name are read from the dictionary once until the cache is emptied.
 */
#include "foundation/data/RecordBinding.h"

#include "engine/base/Error.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeName.h"
#include "foundation/Data.h"
#include "foundation/Utils.h"

namespace {

template <class T, class Element>
void ReadList(const DicEntry& anEntry, std::vector<T>& aField, Element anElement) {
    // Collected aside first, so that if reading an element throws, the field keeps its old list.
    std::vector<T> values;
    for (const DicEntry& element : anEntry.l()) values.push_back(anElement(element));
    aField = std::move(values);
}

const std::string& ClassName(const std::type_info& aClass) {
    return TypeName(aClass);
}

}  // namespace

void RecordBinding::Read(const DicEntry& anEntry, bool& aField) {
    aField = anEntry.b();
}

void RecordBinding::Read(const DicEntry& anEntry, int& aField) {
    aField = anEntry.i();
}

void RecordBinding::Read(const DicEntry& anEntry, float& aField) {
    // An INT entry is accepted too and widened, so 5 serves as well as 5.0.
    aField = anEntry.type == DicEntry::EntryType::INT ? static_cast<float>(anEntry.i()) : anEntry.f();
}

void RecordBinding::Read(const DicEntry& anEntry, std::string& aField) {
    aField = anEntry.s();
}

void RecordBinding::Read(const DicEntry& anEntry, std::vector<int>& aField) {
    ReadList(anEntry, aField, [](const DicEntry& anElement) { return anElement.i(); });
}

void RecordBinding::Read(const DicEntry& anEntry, std::vector<float>& aField) {
    ReadList(anEntry, aField, [](const DicEntry& anElement) { return anElement.f(); });
}

void RecordBinding::Read(const DicEntry& anEntry, std::vector<std::string>& aField) {
    ReadList(anEntry, aField, [](const DicEntry& anElement) { return anElement.s(); });
}

void RecordBinding::Read(const DicEntry& anEntry, Vector2& aField) {
    aField = Utils::Vector2FromList(anEntry.l());
}

void RecordBinding::Read(const DicEntry& anEntry, Vector3& aField) {
    aField = Utils::VectorFromList(anEntry.l());
}

void RecordBinding::Read(const DicEntry& anEntry, Color& aField) {
    aField = Utils::ColorFromList(anEntry.l());
}

void RecordBinding::WithEntry(const Dictionary& aDictionary, std::string_view aKey,
                              FunctionRef<void(const DicEntry&)> aUse) {
    const DicEntry* entry = aDictionary.Find(aKey);
    // The field keeps the value it had, so a record's own defaults stand for keys the data leaves
    // out.
    if (!entry) return;
    try {
        aUse(*entry);
    } catch (const std::exception& error) {
        // Nested records pass through here once a level, so the keys gather from the outside in:
        // an error at Radius inside Wheel reads "Wheel: Radius: ...".
        Raise("{}: {}", aKey, error.what());
    }
}

int RecordBinding::ValueNamed(const std::string& aName, std::span<const EnumEntry> aValues) {
    // The match is exact, upper and lower case included.
    for (const EnumEntry& value : aValues) {
        if (aName == value.name) return value.value;
    }
    Raise("\"{}\" names no value of its kind", aName);
}

const void* RecordBinding::FindCached(const std::type_info& aClass, std::string_view aReferenceName) {
    if (aReferenceName.empty()) return nullptr;
    const auto records = Data::cachedClasses.find(ClassName(aClass));
    if (records == Data::cachedClasses.end()) return nullptr;
    const auto record = records->second.find(aReferenceName);
    // The cache still owns the record, so the pointer lasts only until the record is replaced or
    // the cache is emptied. Keeping records by class name first is what lets BindCached cast it
    // back to its own type.
    return record == records->second.end() ? nullptr : record->second.get();
}

void RecordBinding::Cache(const std::type_info& aClass, std::string_view aReferenceName,
                          std::shared_ptr<const void> aRecord) {
    Data::cachedClasses[ClassName(aClass)].insert_or_assign(std::string(aReferenceName), std::move(aRecord));
}
