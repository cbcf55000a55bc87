#pragma once

#include "library/util/OrderedMap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace library {

// A table from keys to lists of values; keys keep the order in which they first appeared.
template <class K, class V>
class MultimapList final {
public:
    // The key's list, made empty (and kept) when the key is new. Stays valid as keys are added.
    std::vector<V>& getList(const K& key) { return entries.tryEmplace(key).first; }
    V Add(const K& key, const V& value) { return getList(key).emplace_back(value); }
    // Removes the first equal value; the key stays even when its list becomes empty.
    bool Remove(const K& key, const V& value);
    // Like getList, keeps the key it asks about.
    std::int32_t Count(const K& key) { return static_cast<std::int32_t>(getList(key).size()); }
    std::int32_t CountAll() const;

    const OrderedMap<K, std::vector<V>>& dict() const { return entries; }

private:
    OrderedMap<K, std::vector<V>> entries;
};

template <class K, class V>
bool MultimapList<K, V>::Remove(const K& key, const V& value) {
    std::vector<V>& list = getList(key);
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

template <class K, class V>
std::int32_t MultimapList<K, V>::CountAll() const {
    std::size_t all = 0;
    for (const auto& entry : entries) {
        all += entry.second.size();
    }
    return static_cast<std::int32_t>(all);
}

} // namespace library
