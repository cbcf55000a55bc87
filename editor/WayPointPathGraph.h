#pragma once

#include "editor/WayPointPathNode.h"

#include <memory>
#include <string>
#include <vector>

namespace editor {

// The way-point graph as the map editor holds it: every node (a node's place in `nodes` is its
// index in the saved record), the entries and the exits. Owns its nodes.
class WayPointPathGraph final {
public:
    using NodePtr = std::shared_ptr<WayPointPathNode>;

    std::vector<NodePtr> nodes;
    std::vector<NodePtr> roots;
    std::vector<NodePtr> leafs;

    void init();
    // No duplicate check.
    void addRootNode(const NodePtr& node);
    void addLeafNode(const NodePtr& node);
    // Adds `node` to `nodes` unless there, then links perNode → node, or makes it an entry
    // when `perNode` is null.
    void insertNode(const NodePtr& perNode, const NodePtr& node);
    NodePtr insertNodeByVector3(const NodePtr& perNode, engine::Vector2 pos);

    // Writes a one-line dump of the graph from every entry to the log.
    void log() const;
    // The dump below `node`: its successors' indices, then each successor's own dump. A node
    // already dumped in this walk shows its index alone, so joins and cycles stay finite.
    std::string getChild(const NodePtr& node) const;

    // The node's index in `nodes`, -1 when it is not there.
    int indexOf(const NodePtr& node) const;
    bool contains(const NodePtr& node) const { return indexOf(node) >= 0; }
    bool isRoot(const NodePtr& node) const;

private:
    std::string getChild(const NodePtr& node, std::vector<bool>& walked) const;
};

} // namespace editor
