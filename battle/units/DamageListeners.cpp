/*
 * Keeps the listener list stable while it is being walked: during a telling, removal just sets an
 * entry's key to 0, and the outermost telling erases the marked entries when it ends.
 */
#include "battle/units/DamageListeners.h"

#include <algorithm>

namespace battle {

int DamageListeners::add(Listener listener) {
    entries.push_back(std::make_unique<Entry>(Entry{++lastKey, std::move(listener)}));
    return lastKey;
}

void DamageListeners::remove(int key) {
    if (key == 0) {
        return;
    }
    const auto it =
        std::find_if(entries.begin(), entries.end(), [key](const auto& e) { return e->key == key; });
    if (it == entries.end()) {
        return;
    }
    if (telling > 0) {
        (*it)->key = 0;
        removedWhileTelling = true;
    } else {
        entries.erase(it);
    }
}

void DamageListeners::clear() {
    if (telling == 0) {
        entries.clear();
        return;
    }
    for (const auto& e : entries) {
        e->key = 0;
    }
    // Plain assignment loses no earlier mark: entries marked before are still in the list, so it
    // is not empty.
    removedWhileTelling = !entries.empty();
}

void DamageListeners::tell(double amount) {
    ++telling;
    // By index, the length read again each time: a listener added meanwhile is told too.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& e = *entries[i];
        if (e.key != 0) {
            e.listener(amount);
        }
    }
    // Nested tellings only lower the count, since an outer one is still indexing the same list.
    if (--telling == 0 && removedWhileTelling) {
        std::erase_if(entries, [](const auto& e) { return e->key == 0; });
        removedWhileTelling = false;
    }
}

} // namespace battle
