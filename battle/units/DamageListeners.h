#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace battle {

// The listeners of a unit's OnceDamage hook (buffs that react to hits), told each damage amount
// in the order they were added, without a copy of any of them. A listener may add or remove
// listeners, itself included, while it is told: one added then is told the same amount after the
// others, one removed is not told any more, and a removed listener's function lives on until the
// telling is over, so one that removes itself may still use what it captured.
class DamageListeners final {
public:
    using Listener = std::function<void(double)>;

    // The key that removes the listener again; never 0.
    int add(Listener listener);
    // An unknown key does nothing.
    void remove(int key);
    void clear();
    void tell(double amount);

private:
    struct Entry {
        // 0 once removed while a telling runs.
        int key;
        Listener listener;
    };

    // Boxed, so a listener stays where it is while the list grows under it.
    std::vector<std::unique_ptr<Entry>> entries;
    int lastKey = 0;
    // Tellings under way (a listener may deal damage to its own unit); removals are only marked
    // until the last one ends.
    int telling = 0;
    bool removedWhileTelling = false;
};

} // namespace battle
