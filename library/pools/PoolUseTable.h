#pragma once

#include "library/pools/PooledRef.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

namespace library {

// A pool's record of each element it has seen, for the PooledRef handles to its elements.
// Records are found by the element's address and checked against its owner, so a new element
// at the address of a freed one never inherits its count; records of freed elements are
// dropped as the table grows. One thread at a time, like the pools.
template <class T>
class PoolUseTable final {
public:
    // Call as the pool hands `element` out: handles of its earlier uses die.
    void acquired(const std::shared_ptr<T>& element) {
        PoolUse& use = *record(element);
        ++use.uses;
        use.pooled = false;
    }
    // Call as the pool takes `element` back: handles of the use that ends die. False, and
    // nothing changes, when it waits in the pool already.
    bool released(const std::shared_ptr<T>& element) { return !std::exchange(record(element)->pooled, true); }
    // A handle to `element` in its current use.
    PooledRef<T> ref(const std::shared_ptr<T>& element) {
        if (!element) {
            return {};
        }
        return PooledRef<T>(element, record(element));
    }

private:
    struct Entry {
        std::weak_ptr<T> owner;
        std::shared_ptr<PoolUse> use;
    };
    static constexpr std::size_t kFirstPrune = 64;

    // The element's record, made afresh for an element not seen at its address before.
    const std::shared_ptr<PoolUse>& record(const std::shared_ptr<T>& element) {
        Entry& entry = entries[element.get()];
        const bool same =
            entry.use && !entry.owner.owner_before(element) && !element.owner_before(entry.owner);
        if (!same) {
            // A fresh record: handles to a freed element that lived here keep the old one.
            entry = Entry{element, std::make_shared<PoolUse>()};
            pruneFreed();
        }
        // Pruning erases only records of freed elements, so `entry` still stands.
        return entry.use;
    }
    void pruneFreed() {
        if (entries.size() < pruneAt) {
            return;
        }
        std::erase_if(entries, [](const auto& item) { return item.second.owner.expired(); });
        pruneAt = std::max(kFirstPrune, entries.size() * 2);
    }

    std::unordered_map<const T*, Entry> entries;
    std::size_t pruneAt = kFirstPrune;
};

} // namespace library
