#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace data {

// Raised by OrderedMap::at for a key the table lacks.
class KeyNotFoundError final : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A map view over a repeated key/value entry field of the schemas (the tables of `Configs`, the
// maps of `MapDatas`). Entries stay in insertion order; putting a key that is already there
// replaces its value in that entry's place. Over a const field the view is read-only.
template <class Field>
class OrderedMap final {
public:
    using Entry = typename std::remove_const_t<Field>::value_type;
    using Key = std::remove_cvref_t<decltype(std::declval<const Entry&>().key())>;
    using Value = std::remove_cvref_t<decltype(std::declval<const Entry&>().value())>;

    explicit OrderedMap(Field& entries) : entries(&entries) {}

    std::size_t size() const { return static_cast<std::size_t>(entries->size()); }
    bool empty() const { return entries->empty(); }
    auto begin() const { return entries->begin(); }
    auto end() const { return entries->end(); }

    // Null when the key is absent.
    const Value* find(const Key& key) const {
        const int index = indexOf(key);
        return index < 0 ? nullptr : &entries->Get(index).value();
    }
    bool contains(const Key& key) const { return indexOf(key) >= 0; }
    const Value& at(const Key& key) const {
        if (const Value* value = find(key)) {
            return *value;
        }
        throw KeyNotFoundError("key not found: " + describe(key));
    }

    Value& put(const Key& key, Value value) requires(!std::is_const_v<Field>) {
        int index = indexOf(key);
        if (index < 0) {
            Entry* entry = entries->Add();
            entry->set_key(key);
            index = entries->size() - 1;
        }
        Value* stored = entries->Mutable(index)->mutable_value();
        *stored = std::move(value);
        return *stored;
    }

    // False when the key was absent.
    bool remove(const Key& key) requires(!std::is_const_v<Field>) {
        const int index = indexOf(key);
        if (index < 0) {
            return false;
        }
        entries->DeleteSubrange(index, 1);
        return true;
    }

private:
    int indexOf(const Key& key) const {
        for (int i = 0; i < entries->size(); ++i) {
            if (entries->Get(i).key() == key) {
                return i;
            }
        }
        return -1;
    }
    static std::string describe(const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return key;
        } else {
            return std::to_string(key);
        }
    }

    Field* entries;
};

template <class Field>
OrderedMap(Field&) -> OrderedMap<Field>;

} // namespace data
