/*
 * Keeps the ordered list of draggable handles for the nodes of a way-point graph, along with the
 * selected one. Adding, removing and merging here change only handles; the graph in wpp is changed
 * separately, before the call, so that the labels are renumbered from its new order. Dragging goes
 * the other way: a handle's callback reaches moveNode, which selects the handle and moves its node
 * in wpp.
 */
#include "editor/WayPointComponent.h"

#include "editor/RoadComponent.h"
#include "editor/RoadNode.h"
#include "editor/WayPointPath.h"
#include "editor/WayPointPathNode.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace editor {
namespace {

// A handle whose object was already destroyed elsewhere is skipped.
void destroyNode(const std::shared_ptr<RoadNode>& node) {
    if (node && node->alive()) {
        engine::GameObject::destroy(node->gameObjectPtr());
    }
}

} // namespace

std::shared_ptr<RoadNode> WayPointComponent::addNodeItem(const std::shared_ptr<WayPointPathNode>& node,
                                                         engine::Vector2 p) {
    auto handle = makeNode(node, p);
    // When no handle could be made, the list and the selection stay as they were.
    if (handle) {
        _roadNodes.push_back(handle);
        selectNode = handle;
    }
    return handle;
}

std::shared_ptr<RoadNode> WayPointComponent::insertNodeItem(engine::Vector2 p,
                                                            const std::shared_ptr<WayPointPathNode>& node) {
    auto handle = makeNode(node, p);
    if (handle) {
        // With the handle at 2 selected the new one goes to 3; with none the index is -1 and it
        // goes to 0.
        const int selected = selectNode ? getNodeItemIndex(*selectNode) : -1;
        _roadNodes.insert(_roadNodes.begin() + (selected + 1), handle);
        selectNode = handle;
    }
    return handle;
}

void WayPointComponent::removeNodeItem() {
    if (!selectNode) {
        return;
    }
    const auto it = std::find(_roadNodes.begin(), _roadNodes.end(), selectNode);
    if (it != _roadNodes.end()) {
        _roadNodes.erase(it);
    }
    destroyNode(selectNode);
    selectNode = nullptr;
    updateTexts();
}

void WayPointComponent::mergeNodeItem(const std::shared_ptr<WayPointPathNode>& node,
                                      const std::vector<std::shared_ptr<WayPointPathNode>>& merged) {
    // Runs backwards so that erasing does not shift handles still to be visited. Merging those at
    // 1 and 3 of five erases 3 first, and 1 is still in its place.
    for (auto i = static_cast<int>(_roadNodes.size()) - 1; i >= 0; --i) {
        const auto handle = _roadNodes[static_cast<std::size_t>(i)];
        const auto of = handle ? handle->node.lock() : nullptr;
        if (std::find(merged.begin(), merged.end(), of) != merged.end()) {
            // The selection must not keep a handle that is about to be destroyed.
            if (handle == selectNode) {
                selectNode = nullptr;
            }
            destroyNode(handle);
            _roadNodes.erase(_roadNodes.begin() + i);
        }
    }
    if (node) {
        addNodeItem(node, node->pos);
    }
    updateTexts();
}

void WayPointComponent::moveNode(RoadNode& rn, engine::Vector2 p) {
    const int i = getNodeItemIndex(rn);
    if (i < 0) {
        return;
    }
    // The stored shared pointer is selected, since the callback passes only a reference.
    selectNode = _roadNodes[static_cast<std::size_t>(i)];
    if (const auto node = rn.node.lock(); node && wpp) {
        wpp->MoveNode(node, p);
    }
}

// Compares addresses, so only this exact handle matches; -1 means it is not in the list.
int WayPointComponent::getNodeItemIndex(const RoadNode& rn) const {
    const auto it = std::find_if(_roadNodes.begin(), _roadNodes.end(),
                                 [&](const std::shared_ptr<RoadNode>& n) { return n.get() == &rn; });
    return it == _roadNodes.end() ? -1 : static_cast<int>(it - _roadNodes.begin());
}

void WayPointComponent::updateTexts() {
    for (const auto& handle : _roadNodes) {
        if (handle && handle->alive()) {
            handle->updateText();
        }
    }
}

void WayPointComponent::onDestroy() {
    for (const auto& handle : _roadNodes) {
        destroyNode(handle);
    }
    _roadNodes.clear();
    selectNode = nullptr;
}

std::shared_ptr<RoadNode> WayPointComponent::makeNode(const std::shared_ptr<WayPointPathNode>& node,
                                                      engine::Vector2 p) {
    auto handle = makeRoadNode(transform().parent(), p);
    if (!handle) {
        return nullptr;
    }
    handle->node = node;
    handle->list = wpp;
    // The component owns the handles and each handle owns this callback, so a shared pointer here
    // would keep both alive.
    std::weak_ptr<WayPointComponent> graph = std::static_pointer_cast<WayPointComponent>(shared_from_this());
    handle->call = [graph](RoadNode& rn, engine::Vector2 at) {
        if (const auto g = graph.lock(); g && g->alive()) {
            g->moveNode(rn, at);
        }
    };
    // The label depends on the node and the graph, so both are set before it is written.
    handle->updateText();
    return handle;
}

} // namespace editor
