#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

// The started components that may have one per-frame hook (update or lateUpdate), in creation
// order, for the scene's pass over it. A member leaves once it proves to have no such hook, or
// once it is destroyed, so the pass costs nothing for components that do nothing per frame.
class FramePass final {
public:
    // `hasHook` is the component's flag that stays true while it may override the hook.
    explicit FramePass(bool Component::*hasHook) : hasHook(hasHook) {}

    // Adds a component made `order`-th at its place. One that joins during a walk is reached by
    // it when the walk has not passed its place yet.
    void join(std::uint64_t order, std::shared_ptr<Component> component);
    // Calls `run` on each member made before `end` that is alive, active and enabled.
    void walk(std::uint64_t end, void (*run)(Component&));
    // Lets go of the member made `order`-th as it is torn down, so the pass never holds it past
    // its frame; a member not listed is ignored.
    void leave(std::uint64_t order);

private:
    struct Member {
        std::uint64_t order;
        // Null once the member left: its place stays until the next compaction.
        std::shared_ptr<Component> component;
    };

    void drop(Member& member);
    // Closes the gaps once they are half the list, so leaving costs constant time on average.
    void compactWhenSparse();

    bool Component::*hasHook;
    std::vector<Member> members;
    std::size_t gaps = 0;
    // The member a running walk is at, kept in step with joins ahead of it.
    std::size_t at = 0;
    bool walking = false;
};

} // namespace engine
