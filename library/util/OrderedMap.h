#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace library {

// A hash map that iterates in insertion order. Entries keep their address until erased, so a
// reference to a value stays valid while other keys come and go.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap final {
public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    V* find(const K& key) {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    const V* find(const K& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    bool contains(const K& key) const { return index.contains(key); }

    // Appends a new key; a present key keeps its value and place. Returns the key's value and
    // whether it was inserted.
    template <class... Args>
    std::pair<V&, bool> tryEmplace(const K& key, Args&&... args) {
        if (V* present = find(key)) {
            return {*present, false};
        }
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        index.emplace(key, std::prev(entries.end()));
        return {entries.back().second, true};
    }

    bool erase(const K& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return false;
        }
        entries.erase(found->second);
        index.erase(found);
        return true;
    }

    void clear() {
        index.clear();
        entries.clear();
    }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    std::list<value_type> entries;
    std::unordered_map<K, iterator, Hash> index;
};

} // namespace library
