#pragma once

#include "battle/units/WalkList.h"

#include <memory>
#include <vector>

namespace battle {

// Empties a buff or skill slot being cleared, then finishes what it held from the first entry to
// the last. Taken out first: a finish that ends the unit clears the slot again, and may even
// drop it, without changing the entries being finished.
template <class T>
void finishAll(WalkList<T>& list) {
    const std::vector<std::shared_ptr<T>> held(list.begin(), list.end());
    list.clear();
    for (const std::shared_ptr<T>& entry : held) {
        entry->Finish();
    }
}

} // namespace battle
