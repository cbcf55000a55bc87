#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Components whose start hook may have become due, so the scene's start pass visits only
// them. An entry is a hint: the pass tests the component again, and a component that becomes
// due once more is queued again.
class StartQueue final {
public:
    void push(std::uint64_t order, std::shared_ptr<Component> component);
    // Calls `visit` on the queued components made before `end`, in creation order, as a scan of
    // every component would meet them: one queued during the drain is visited when the drain
    // has not passed it yet, else it stays queued for the next drain, as do those made from
    // `end` on.
    template <class Visit>
    void drain(std::uint64_t end, Visit&& visit);
    // Drops the entries of destroyed components, so the queue holds nothing past its teardown.
    void dropDestroyed();

private:
    struct Entry {
        std::uint64_t order;
        std::shared_ptr<Component> component;
    };
    // A min-heap on creation order.
    static bool later(const Entry& a, const Entry& b) { return a.order > b.order; }
    Entry popFirst();

    std::vector<Entry> entries;
    // Kept between drains so a frame that defers starts does not allocate.
    std::vector<Entry> deferred;
};

template <class Visit>
void StartQueue::drain(std::uint64_t end, Visit&& visit) {
    std::uint64_t passed = 0;
    while (!entries.empty()) {
        Entry first = popFirst();
        if (!first.component->alive()) {
            continue;
        }
        if (first.order >= end || first.order < passed) {
            deferred.push_back(std::move(first));
            continue;
        }
        passed = first.order;
        visit(*first.component);
    }
    // A start hook may destroy, or even tear down, what waits here: a dead one never starts.
    for (Entry& entry : deferred) {
        if (entry.component->alive()) {
            push(entry.order, std::move(entry.component));
        }
    }
    deferred.clear();
}

} // namespace engine
