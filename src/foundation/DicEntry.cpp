/*
 * Checks typed reads of an entry against its kind, and keeps a dictionary's entries in a vector
 * beside a map from key to index. Set fills both together, Find goes through the map, and At turns
 * a missing key into an error.
 */
#include "foundation/DicEntry.h"

#include "engine/base/Error.h"

DicEntry::DicEntry(const DicEntry& anOther) : type(anOther.type) {
    // An entry of kind NONE cannot be copy-constructed, though the defaulted assignment accepts
    // one.
    if (type < EntryType::BOOL || type > EntryType::LIST) Raise("Copy constructor: unknown type");
    *this = anOther;
}

bool DicEntry::b() const {
    if (type != EntryType::BOOL) Raise("Got uninitialized boolean");
    return _b;
}

int DicEntry::i() const {
    if (type != EntryType::INT) Raise("Got uninitialized int");
    return _i;
}

float DicEntry::f() const {
    if (type != EntryType::FLOAT) Raise("Got uninitialized float");
    return _f;
}

const std::string& DicEntry::s() const {
    if (type != EntryType::STRING) Raise("Got uninitialized string");
    return _s;
}

const Dictionary& DicEntry::d() const {
    if (type != EntryType::DICT || !_d) Raise("Got uninitialized dictionary");
    return *_d;
}

const DicEntry::List& DicEntry::l() const {
    if (type != EntryType::LIST || !_l) Raise("Got uninitialized list");
    return *_l;
}

void Dictionary::Set(std::string_view aKey, DicEntry anEntry) {
    // The size before the append is the new item's index. Indices survive the vector's growth,
    // while a pointer from Find may not outlast the next new key.
    const auto [position, isNew] = positions.try_emplace(std::string(aKey), items.size());
    if (isNew) {
        items.emplace_back(aKey, std::move(anEntry));
    } else {
        items[position->second].second = std::move(anEntry);
    }
}

const DicEntry* Dictionary::Find(std::string_view aKey) const {
    const auto position = positions.find(aKey);
    return position == positions.end() ? nullptr : &items[position->second].second;
}

const DicEntry& Dictionary::At(std::string_view aKey) const {
    const DicEntry* entry = Find(aKey);
    if (!entry) Raise("The data has no entry \"{}\"", aKey);
    return *entry;
}
