/*
 * Keeps queued components as a heap in a vector, with the lowest creation order at the front.
 */
#include "engine/scene/StartQueue.h"

#include <algorithm>

namespace engine {

void StartQueue::push(std::uint64_t order, std::shared_ptr<Component> component) {
    entries.push_back(Entry{order, std::move(component)});
    std::ranges::push_heap(entries, later);
}

StartQueue::Entry StartQueue::popFirst() {
    std::ranges::pop_heap(entries, later);
    Entry first = std::move(entries.back());
    entries.pop_back();
    return first;
}

void StartQueue::dropDestroyed() {
    // Erasing from the middle breaks the heap order, so the heap is rebuilt, but only when
    // something went.
    if (std::erase_if(entries, [](const Entry& e) { return !e.component->alive(); }) > 0) {
        std::ranges::make_heap(entries, later);
    }
}

} // namespace engine
