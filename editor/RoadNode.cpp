/*
 * Turns taps and drags on a handle into a map point reported through `call`. A drag first moves
 * the handle to the scene point under the pointer; both ways then end in updatePos, which stores
 * the point, refreshes the label and reports.
 */
#include "editor/RoadNode.h"

#include "editor/WayPointPath.h"
#include "editor/WayPointPathNode.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

namespace editor {

void RoadNode::updatePos() {
    if (!call) {
        return;
    }
    const engine::Vector3 p = transform().position();
    pos = {p.x, p.z};
    updateText();
    // A copy: the call may drop this handle's own `call`.
    const Call report = call;
    report(*this, pos);
}

void RoadNode::updateText() {
    // Looked up on first need, so the label also works when updateText runs before start.
    if (!t) {
        t = links.findOptional<engine::TextMesh>(*this, "t");
    }
    const auto graph = list.lock();
    if (!graph || !t) {
        return;
    }
    const auto mine = node.lock();
    const auto& nodes = graph->getNodes();
    const auto it = std::find(nodes.begin(), nodes.end(), mine);
    // The third node in the graph's list reads "2". An expired node makes `mine` null, which
    // empties the label.
    t->text = mine && it != nodes.end() ? std::to_string(it - nodes.begin()) : std::string();
}

void RoadNode::OnPointerClick(engine::PointerEventData&) {
    updatePos();
}

void RoadNode::OnDrag(engine::PointerEventData& data) {
    const auto camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    engine::Vector3 point;
    // A ray that meets nothing, not even the ground, leaves the handle where it is.
    if (!engine::Physics::ScenePoint(camera->ScreenPointToRay(data.position), point, &gameObject())) {
        return;
    }
    // Only x and z are taken from the hit, so dragging across something tall does not lift the
    // handle off the ground.
    transform().setPosition({point.x, 0, point.z});
    updatePos();
}

void RoadNode::start() {
    updateText();
}

} // namespace editor
