/*
 * Fills its object with randomly placed copies of the usable templates. run gathers the non-null
 * templates, clears the old children, then draws a ground point for each copy and shifts it if it
 * falls in the kept-clear rectangle.
 */
#include "flow/RandomLayout.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "library/assets/BundleAssetResolver.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace flow {
namespace {

// Out of the kept-clear rectangle along one axis: a positive value moves by the upper edge,
// any other by the lower one.
float pushedOut(float value, float lower, float upper) {
    // The edge is added, not clamped to: with edges -10 and 10, 4 becomes 14, -4 becomes -14 and 0
    // becomes -10. Points thus stay spread out, and may land beyond maxRect.
    return value + (value > 0 ? upper : lower);
}

} // namespace

void RandomLayout::run() {
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> usable;
    std::copy_if(tmp.begin(), tmp.end(), std::back_inserter(usable),
                 [](const auto& t) { return t != nullptr; });
    // Tested before clear, so a layout without templates keeps its present children.
    if (usable.empty()) {
        spdlog::warn("RandomLayout {}: no template to copy", gameObject().name());
        return;
    }
    clear();
    spdlog::info("开始生成({}, {}) ({}, {})", minRect.xMin(), minRect.yMin(), minRect.xMax(), minRect.yMax());
    for (std::int32_t i = 0; i < num; ++i) {
        const auto& chosen = usable[engine::Random::range(0, static_cast<int>(usable.size()))];
        const auto copy = chosen->instantiate(&library::BundleAssetResolver::shared());
        copy->transform().setParent(&transform(), false);
        float x = engine::Random::range(maxRect.xMin(), maxRect.xMax());
        float z = engine::Random::range(maxRect.yMin(), maxRect.yMax());
        if (minRect.Contains({x, z})) {
            spdlog::info("pos1:({}, {})", x, z);
            z = pushedOut(z, minRect.yMin(), minRect.yMax());
            x = pushedOut(x, minRect.xMin(), minRect.xMax());
            spdlog::info("pos2:({}, {})", x, z);
        }
        copy->transform().setLocalPosition({x, 0, z});
    }
}

void RandomLayout::clear() {
    // The children are collected first, so the index loop does not depend on what destroy does to
    // the child list.
    std::vector<std::shared_ptr<engine::GameObject>> children;
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        children.push_back(transform().childObject(i));
    }
    for (const auto& child : children) {
        engine::GameObject::destroy(child);
    }
}

} // namespace flow
