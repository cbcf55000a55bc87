/*
 * Keeps the weak links between way-points and picks successors from them. Linking writes both
 * sides, but each removal edits only this node's list, so unlinking a pair takes removeNexNode on
 * one node and removePerNode on the other. Reads lock the links, which skips expired neighbours
 * without erasing them.
 */
#include "editor/WayPointPathNode.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace editor {
namespace {

using NodePtr = std::shared_ptr<WayPointPathNode>;
using Links = std::vector<std::weak_ptr<WayPointPathNode>>;

bool holds(const Links& links, const NodePtr& node) {
    return std::any_of(links.begin(), links.end(), [&](const auto& link) { return link.lock() == node; });
}

// An expired link locks to null, so passing null clears out the expired links.
void drop(Links& links, const NodePtr& node) {
    std::erase_if(links, [&](const auto& link) { return link.lock() == node; });
}

std::vector<NodePtr> live(const Links& links) {
    std::vector<NodePtr> result;
    result.reserve(links.size());
    for (const auto& link : links) {
        if (auto node = link.lock()) {
            result.push_back(std::move(node));
        }
    }
    return result;
}

template <class Draw>
NodePtr pick(const std::vector<NodePtr>& next, Draw draw) {
    // A single successor needs no draw, so the stream only moves where there is a choice.
    if (next.size() < 2) {
        return next.empty() ? nullptr : next.front();
    }
    // The index is used unchecked, so `draw` must return 0 to count - 1: with three successors, 0,
    // 1 or 2.
    return next[static_cast<std::size_t>(draw(static_cast<int>(next.size())))];
}

} // namespace

void WayPointPathNode::addNextNode(const NodePtr& node) {
    if (!node || hasNextNode(node)) {
        return;
    }
    // Needs a shared_ptr owner and throws without one. It runs before either list is touched, so
    // that failure leaves no half-made link.
    const NodePtr self = shared_from_this();
    if (!node->hasPerNode(self)) {
        node->perNodes.push_back(self);
    }
    nextNodes.push_back(node);
}

void WayPointPathNode::removePerNode(const NodePtr& node) {
    drop(perNodes, node);
}

void WayPointPathNode::removeNexNode(const NodePtr& node) {
    drop(nextNodes, node);
}

// Filtering comes before the draw, so with five links of which two have expired, the choice is
// among three.
NodePtr WayPointPathNode::getRandomNextNode() const {
    return pick(liveNextNodes(), [](int count) { return engine::Random::range(0, count); });
}

NodePtr WayPointPathNode::getRandomNextNode(engine::RandomStream& stream) const {
    return pick(liveNextNodes(), [&](int count) { return stream.range(0, count); });
}

bool WayPointPathNode::hasNextNode(const NodePtr& node) const {
    return holds(nextNodes, node);
}

bool WayPointPathNode::hasPerNode(const NodePtr& node) const {
    return holds(perNodes, node);
}

std::vector<NodePtr> WayPointPathNode::liveNextNodes() const {
    return live(nextNodes);
}

std::vector<NodePtr> WayPointPathNode::livePerNodes() const {
    return live(perNodes);
}

} // namespace editor
