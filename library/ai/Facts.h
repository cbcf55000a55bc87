#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace library {

// Named boolean facts in insertion order: the preconditions, effects, world states and goal
// tables of the planner. Order is kept (a rewritten key stays where it was) because goals are
// tried in table order and the search walks facts in order, so plans repeat run to run.
class Facts final {
public:
    using Entry = std::pair<std::string, bool>;

    Facts() = default;
    // A repeated key rewrites the earlier entry.
    Facts(std::initializer_list<Entry> entries);

    // Inserts the key, or rewrites its value in place.
    void set(std::string_view key, bool value);
    // False, changing nothing, when the key is already present.
    bool insert(std::string_view key, bool value);
    void erase(std::string_view key);
    void clear() { entries.clear(); }
    // True when the key is present with this value.
    bool holds(std::string_view key, bool value) const;

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    Entry* find(std::string_view key);
    const Entry* find(std::string_view key) const;

    // A handful of keys per table: a linear scan beats hashing, and copies reuse capacity.
    std::vector<Entry> entries;
};

} // namespace library
