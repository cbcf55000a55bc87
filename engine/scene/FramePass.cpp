#include "engine/scene/FramePass.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void FramePass::join(std::uint64_t order, std::shared_ptr<Component> component) {
    // Components mostly start in the order they were made, so most joins append.
    auto place = members.end();
    if (!members.empty() && members.back().order > order) {
        place = std::ranges::upper_bound(members, order, {}, &Member::order);
    }
    if (walking && static_cast<std::size_t>(place - members.begin()) <= at) {
        ++at;
    }
    members.insert(place, Member{order, std::move(component)});
}

void FramePass::walk(std::uint64_t end, void (*run)(Component&)) {
    walking = true;
    for (at = 0; at < members.size() && members[at].order < end; ++at) {
        if (!members[at].component) {
            continue;
        }
        // The member list holds the component, so the reference outlives a join that moves it.
        Component& component = *members[at].component;
        if (component.alive() && component.*hasHook && component.isActiveAndEnabled()) {
            run(component);
        }
        if (!component.alive() || !(component.*hasHook)) {
            drop(members[at]);
        }
    }
    walking = false;
    compactWhenSparse();
}

void FramePass::leave(std::uint64_t order) {
    const auto found = std::ranges::lower_bound(members, order, {}, &Member::order);
    if (found == members.end() || found->order != order || !found->component) {
        return;
    }
    // The member a walk is running goes when its hook returns, as the walk finds it dead.
    if (walking && static_cast<std::size_t>(found - members.begin()) == at) {
        return;
    }
    drop(*found);
    if (!walking) {
        compactWhenSparse();
    }
}

void FramePass::drop(Member& member) {
    member.component.reset();
    ++gaps;
}

void FramePass::compactWhenSparse() {
    if (gaps == 0 || gaps * 2 < members.size()) {
        return;
    }
    std::erase_if(members, [](const Member& m) { return !m.component; });
    gaps = 0;
}

} // namespace engine
