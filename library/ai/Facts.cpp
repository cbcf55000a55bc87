/*
 * Stores facts in a plain vector searched from the front. Both ways of adding look the key up
 * first, which keeps keys unique; they differ in whether an existing value is rewritten or kept.
 */
#include "library/ai/Facts.h"

#include <algorithm>

namespace library {

Facts::Facts(std::initializer_list<Entry> list) {
    for (const auto& [key, value] : list) {
        set(key, value);
    }
}

void Facts::set(std::string_view key, bool value) {
    if (Entry* entry = find(key)) {
        entry->second = value;
    } else {
        entries.emplace_back(std::string(key), value);
    }
}

bool Facts::insert(std::string_view key, bool value) {
    if (find(key) != nullptr) {
        return false;
    }
    entries.emplace_back(std::string(key), value);
    return true;
}

void Facts::erase(std::string_view key) {
    std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; });
}

bool Facts::holds(std::string_view key, bool value) const {
    const Entry* entry = find(key);
    // An absent key is not the same as false: holds(key, false) fails for it too.
    return entry != nullptr && entry->second == value;
}

Facts::Entry* Facts::find(std::string_view key) {
    // as_const picks the const overload; without it this function would call itself forever.
    return const_cast<Entry*>(std::as_const(*this).find(key));
}

const Facts::Entry* Facts::find(std::string_view key) const {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [key](const Entry& entry) { return entry.first == key; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace library
