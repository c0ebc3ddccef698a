#pragma once

#include <map>

// A dictionary of dictionaries: values by a first and a second key. Reading the inner dictionary of a new
// first key makes it, empty; asking whether a pair of keys is present never makes anything.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary {
public:
    using Inner = std::map<Key2, Value>;

    Inner& operator[](const Key1& aKey1) { return items[aKey1]; }

    bool ContainsKey(const Key1& aKey1, const Key2& aKey2) const {
        const auto inner = items.find(aKey1);
        return inner != items.end() && inner->second.contains(aKey2);
    }

    size_t size() const { return items.size(); }

private:
    std::map<Key1, Inner> items;
};
