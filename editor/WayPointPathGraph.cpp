/*
 * Keeps the lists of nodes, entries and exits and turns the graph into text. Insertion puts a node
 * into `nodes` first, then links it behind a predecessor or lists it as an entry. The dump walks
 * depth first from the entries and names each node by its index in `nodes`.
 */
#include "editor/WayPointPathGraph.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace editor {

// A node that somebody else still holds outlives this and keeps its links.
void WayPointPathGraph::init() {
    nodes.clear();
    roots.clear();
    leafs.clear();
}

void WayPointPathGraph::addRootNode(const NodePtr& node) {
    roots.push_back(node);
}

void WayPointPathGraph::addLeafNode(const NodePtr& node) {
    leafs.push_back(node);
}

void WayPointPathGraph::insertNode(const NodePtr& perNode, const NodePtr& node) {
    if (!node) {
        return;
    }
    if (!contains(node)) {
        nodes.push_back(node);
    }
    if (perNode) {
        perNode->addNextNode(node);
    } else {
        addRootNode(node);
    }
}

WayPointPathGraph::NodePtr WayPointPathGraph::insertNodeByVector3(const NodePtr& perNode,
                                                                  engine::Vector2 pos) {
    auto node = std::make_shared<WayPointPathNode>(pos);
    insertNode(perNode, node);
    return node;
}

void WayPointPathGraph::log() const {
    std::string text;
    // One table serves all entries: when two entries both lead to node 2, its successors are
    // written under the first entry only.
    std::vector<bool> walked(nodes.size(), false);
    for (const auto& root : roots) {
        const int index = indexOf(root);
        text += std::to_string(index) + "-->";
        if (index >= 0 && !walked[static_cast<std::size_t>(index)]) {
            text += getChild(root, walked);
        }
    }
    spdlog::info("{}", text);
}

std::string WayPointPathGraph::getChild(const NodePtr& node) const {
    std::vector<bool> walked(nodes.size(), false);
    return getChild(node, walked);
}

std::string WayPointPathGraph::getChild(const NodePtr& node, std::vector<bool>& walked) const {
    const int self = indexOf(node);
    // A node outside `nodes` has index -1 and no slot in the table. Callers do not descend into
    // such a node; they print its -1 and go on.
    if (self >= 0) {
        walked[static_cast<std::size_t>(self)] = true;
    }
    const auto next = node ? node->liveNextNodes() : std::vector<NodePtr>{};
    std::string text;
    for (const auto& n : next) {
        text += std::to_string(indexOf(n)) + ", ";
    }
    text += " ||||||| ";
    for (const auto& n : next) {
        const int index = indexOf(n);
        text += std::to_string(index) + "-->";
        if (index >= 0 && !walked[static_cast<std::size_t>(index)]) {
            text += getChild(n, walked);
        }
    }
    return text;
}

// Compares pointers, not positions, so two nodes at the same place stay distinct. The search is
// linear.
int WayPointPathGraph::indexOf(const NodePtr& node) const {
    if (!node) {
        return -1;
    }
    const auto it = std::find(nodes.begin(), nodes.end(), node);
    return it == nodes.end() ? -1 : static_cast<int>(it - nodes.begin());
}

bool WayPointPathGraph::isRoot(const NodePtr& node) const {
    return node && std::find(roots.begin(), roots.end(), node) != roots.end();
}

} // namespace editor
