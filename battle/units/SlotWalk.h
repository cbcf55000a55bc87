#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace battle {

// The per-step walk of a unit's buff or skill slot: from the last entry to the first, a
// finished entry is removed and any other ticked. It ends early once `stop()` is true; entries
// added during the walk are first ticked at the next walk.
template <class T, class Stop>
void tickFromLast(std::vector<std::shared_ptr<T>>& list, Stop stop) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (stop()) {
            return;
        }
        // A tick may have removed entries.
        if (i >= list.size()) {
            continue;
        }
        const std::shared_ptr<T> entry = list[i];
        if (entry->isFinish) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            entry->OnFrameUpdate();
        }
    }
}

// Finishes every entry of a slot being cleared, from the first to the last, then empties it.
// By index: a finish may end the unit, which clears the slot again.
template <class T>
void finishAll(std::vector<std::shared_ptr<T>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<T> entry = list[i];
        entry->Finish();
    }
    list.clear();
}

} // namespace battle
