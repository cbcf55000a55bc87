#pragma once

#include "engine/math/Vector2.h"

#include <memory>
#include <vector>

namespace engine {
class RandomStream;
} // namespace engine

namespace editor {

// One point of the way-point graph the map editor edits. The graph's lists own the nodes; the
// links are weak, so a node taken out of the graph and let go reads as gone in its neighbours'
// lists. Always made with std::make_shared: linking writes this node into the other side.
class WayPointPathNode final : public std::enable_shared_from_this<WayPointPathNode> {
public:
    engine::Vector2 pos;
    std::vector<std::weak_ptr<WayPointPathNode>> perNodes;
    // In the order the links were made.
    std::vector<std::weak_ptr<WayPointPathNode>> nextNodes;

    WayPointPathNode() = default;
    explicit WayPointPathNode(engine::Vector2 pos) : pos(pos) {}
    WayPointPathNode(const WayPointPathNode&) = delete;
    WayPointPathNode& operator=(const WayPointPathNode&) = delete;

    // Links this → node on both sides; nothing happens when it is already a successor.
    void addNextNode(const std::shared_ptr<WayPointPathNode>& node);
    void removePerNode(const std::shared_ptr<WayPointPathNode>& node);
    void removeNexNode(const std::shared_ptr<WayPointPathNode>& node);
    // A successor still alive, drawn uniformly from the cosmetic random stream (or `stream`);
    // null when there is none.
    std::shared_ptr<WayPointPathNode> getRandomNextNode() const;
    std::shared_ptr<WayPointPathNode> getRandomNextNode(engine::RandomStream& stream) const;

    bool hasNextNode(const std::shared_ptr<WayPointPathNode>& node) const;
    bool hasPerNode(const std::shared_ptr<WayPointPathNode>& node) const;
    // The successors still alive, in link order.
    std::vector<std::shared_ptr<WayPointPathNode>> liveNextNodes() const;
    std::vector<std::shared_ptr<WayPointPathNode>> livePerNodes() const;
};

} // namespace editor
