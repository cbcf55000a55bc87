/*
 * Keeps a road's list of handles in the order of its builder's control points. Adding, inserting
 * and removing here touch the handles only, so the caller must make the same change to the builder
 * at the same index. Movement goes the other way: a tapped or dragged handle calls moveNode, which
 * looks up its index and moves the builder's point.
 */
#include "editor/RoadComponent.h"

#include "editor/RoadNode.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"
#include "flow/level/CurveMeshBuilder.h"

#include <algorithm>

namespace editor {

std::shared_ptr<RoadNode> makeRoadNode(engine::Transform* parent, engine::Vector2 p) {
    auto node = flow::GameControl::CreatePrefab<RoadNode>("roadNode", RoadNode::kPrefabPath);
    if (!node) {
        return nullptr;
    }
    node->transform().setParent(parent);
    // Set after the parent and as a scene position, so the map point (2, 3) lands at (2, 0, 3)
    // wherever the parent lies.
    node->transform().setPosition({p.x, 0, p.y});
    return node;
}

std::shared_ptr<RoadNode> RoadComponent::addNodeItem(engine::Vector2 p) {
    return insertNodeItem(p, static_cast<int>(_roadNodes.size()));
}

std::shared_ptr<RoadNode> RoadComponent::insertNodeItem(engine::Vector2 p, int index) {
    auto node = makeNode(p);
    if (node) {
        // In a list of 3, index 7 becomes 3 and appends, and -1 becomes 0 and puts the handle
        // first.
        const auto at = std::clamp(index, 0, static_cast<int>(_roadNodes.size()));
        _roadNodes.insert(_roadNodes.begin() + at, node);
    }
    return node;
}

void RoadComponent::removeNodeItem(int index) {
    if (index < 0 || index >= static_cast<int>(_roadNodes.size())) {
        return;
    }
    // A copy of the pointer, since erasing drops the list's own hold on the handle before it is
    // destroyed.
    const auto node = _roadNodes[static_cast<std::size_t>(index)];
    _roadNodes.erase(_roadNodes.begin() + index);
    if (node && node->alive()) {
        engine::GameObject::destroy(node->gameObjectPtr());
    }
}

void RoadComponent::moveNode(RoadNode& rn, engine::Vector2 p) {
    // Looked up at each report and not stored in the handle, because inserting or removing a
    // handle shifts the ones after it.
    const int i = getNodeItemIndex(rn);
    if (i < 0 || !cmb) {
        return;
    }
    // A mere tap arrives here too, with the handle's unchanged position, and so selects the point
    // for the panel's insert and remove buttons.
    cmb->selectedNodeIndex = i;
    cmb->MoveNode(i, p);
}

int RoadComponent::getNodeItemIndex(const RoadNode& rn) const {
    const auto it = std::find_if(_roadNodes.begin(), _roadNodes.end(),
                                 [&](const std::shared_ptr<RoadNode>& n) { return n.get() == &rn; });
    return it == _roadNodes.end() ? -1 : static_cast<int>(it - _roadNodes.begin());
}

void RoadComponent::showNode() {
    setNodesActive(true);
}

void RoadComponent::hideNode() {
    setNodesActive(false);
}

void RoadComponent::updateColor(engine::Color c) {
    if (const auto renderer = getComponent<engine::MeshRenderer>()) {
        renderer->baseColorOverride = c;
    }
}

void RoadComponent::OnPointerClick(engine::PointerEventData&) {
    if (call) {
        // Called through a copy, so the callback may replace or clear `call` while it runs.
        const auto select = call;
        select(*this);
    }
}

void RoadComponent::onDestroy() {
    // The handles are siblings of the road and not its children, so they have to be destroyed one
    // by one.
    for (const auto& node : _roadNodes) {
        if (node && node->alive()) {
            engine::GameObject::destroy(node->gameObjectPtr());
        }
    }
    _roadNodes.clear();
    call = nullptr;
}

std::shared_ptr<RoadNode> RoadComponent::makeNode(engine::Vector2 p) {
    auto node = makeRoadNode(transform().parent(), p);
    if (node) {
        // The handle reports to whichever road holds it; a road gone leaves it silent.
        std::weak_ptr<RoadComponent> road = std::static_pointer_cast<RoadComponent>(shared_from_this());
        node->call = [road](RoadNode& rn, engine::Vector2 at) {
            if (const auto r = road.lock(); r && r->alive()) {
                r->moveNode(rn, at);
            }
        };
    }
    return node;
}

void RoadComponent::setNodesActive(bool active) {
    for (const auto& node : _roadNodes) {
        if (node && node->alive()) {
            node->gameObject().setActive(active);
        }
    }
}

} // namespace editor
