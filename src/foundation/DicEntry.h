#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Dictionary;

// One typed value of the data-file format. Nothing is ever converted: reading another kind than the entry
// holds raises an error, even a float from a whole number. Copies share their list or dictionary.
class DicEntry {
public:
    enum class EntryType { NONE, BOOL, INT, FLOAT, STRING, DICT, LIST };
    using List = std::vector<DicEntry>;

    explicit DicEntry(bool aValue) : type(EntryType::BOOL), _b(aValue) {}
    explicit DicEntry(int aValue) : type(EntryType::INT), _i(aValue) {}
    explicit DicEntry(float aValue) : type(EntryType::FLOAT), _f(aValue) {}
    explicit DicEntry(std::string aValue) : type(EntryType::STRING), _s(std::move(aValue)) {}
    explicit DicEntry(const char* aValue) : DicEntry(std::string(aValue)) {}
    explicit DicEntry(std::shared_ptr<Dictionary> aValue) : type(EntryType::DICT), _d(std::move(aValue)) {}
    explicit DicEntry(std::shared_ptr<List> aValue) : type(EntryType::LIST), _l(std::move(aValue)) {}
    DicEntry(const DicEntry& anOther);
    DicEntry(DicEntry&&) = default;
    DicEntry& operator=(const DicEntry&) = default;
    DicEntry& operator=(DicEntry&&) = default;

    bool b() const;
    int i() const;
    float f() const;
    const std::string& s() const;
    const Dictionary& d() const;
    const List& l() const;

    // The write forms leave the kind as it is.
    void b(bool aValue) { _b = aValue; }
    void i(int aValue) { _i = aValue; }
    void f(float aValue) { _f = aValue; }
    void s(std::string aValue) { _s = std::move(aValue); }
    void d(std::shared_ptr<Dictionary> aValue) { _d = std::move(aValue); }
    void l(std::shared_ptr<List> aValue) { _l = std::move(aValue); }

    bool IsComplexProp() const { return type == EntryType::DICT || type == EntryType::LIST; }

    EntryType type;

private:
    bool _b = false;
    int _i = 0;
    float _f = 0.0f;
    std::string _s;
    std::shared_ptr<Dictionary> _d;
    std::shared_ptr<List> _l;
};

// Entries by exact key. A walk follows the order in which the keys were first added, which is the order of
// the data file.
class Dictionary {
public:
    using Item = std::pair<std::string, DicEntry>;

    // A key that is already present keeps its place and takes the new entry.
    void Set(std::string_view aKey, DicEntry anEntry);

    const DicEntry* Find(std::string_view aKey) const;
    bool Contains(std::string_view aKey) const { return Find(aKey) != nullptr; }
    // Raises an error that names the key when it is missing.
    const DicEntry& At(std::string_view aKey) const;

    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<Item> items;
    std::map<std::string, std::size_t, std::less<>> positions;
};
