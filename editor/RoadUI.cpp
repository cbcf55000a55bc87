/*
 * Edits the opened map's curve roads and its way-point graph, and hands both back for saving. The
 * roads are in `rcs` with the selected one in `rc`, while the graph and its handles are reached
 * through `wpc`. loadRoad rebuilds all of these from the map, the button methods change only the
 * live objects, and saveFun turns them into records again. A point edit changes the builder or the
 * graph first and its handle second; both steps are needed to keep the two matched.
 */
#include "editor/RoadUI.h"

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "editor/ButtonLabel.h"
#include "editor/MapEditorControl.h"
#include "editor/RoadComponent.h"
#include "editor/RoadNode.h"
#include "editor/WayPointComponent.h"
#include "editor/WayPointPath.h"
#include "editor/WayPointPathNode.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/level/CurveMeshBuilder.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIEvent.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

namespace editor {
namespace {

using ConfigProtobuf::MapData;
using engine::Vector2;

// The ribbon's own colour where the map gives none: packed earth, half see-through so the graph
// drawn under it still shows.
constexpr engine::Color kRoadColor{0.78f, 0.62f, 0.40f, 0.85f};
// Below the handles and labels, above the ground plane.
constexpr int kRoadSortingOrder = -8;

// A button's label key: the prefix and the button's field name.
constexpr const char* kLabelPrefix = "mapEditorUI_road_";

// Protobuf's JSON form of a list of indices: "[1,2]".
std::string jsonList(const google::protobuf::RepeatedField<std::int32_t>& values) {
    // An empty list gives "[]"; the comma goes before each value but the first.
    std::string text = "[";
    for (int i = 0; i < values.size(); ++i) {
        text += (i > 0 ? "," : "") + std::to_string(values.Get(i));
    }
    return text + "]";
}

// Links between graph nodes are weak, so expired ones are skipped; null means that no neighbour is
// left.
std::shared_ptr<WayPointPathNode> firstLive(const std::vector<std::weak_ptr<WayPointPathNode>>& nodes) {
    for (const auto& n : nodes) {
        if (auto live = n.lock()) {
            return live;
        }
    }
    return nullptr;
}

// Adding and removing the listener both build their handler here, so the two name the same panel
// and method.
library::EventHandler languageHandler(RoadUI& ui) {
    return library::EventHandler::member(&ui, &RoadUI::langChangeFun);
}

} // namespace

void RoadUI::loadRoad() {
    for (const auto& road : rcs) {
        destroyRoad(road);
    }
    rcs.clear();
    // Cleared with the list, or `rc` would keep pointing at a destroyed road when the map has
    // none. Otherwise addRoad sets it, which leaves the last road selected.
    rc = nullptr;
    if (const MapData* map = MapEditorControl::openedMapData()) {
        for (const auto& road : map->road()) {
            addRoad(&road);
        }
    }
    for (const auto& road : rcs) {
        road->showNode();
    }
    // The graph is replaced even without an opened map; the panel then holds an empty one, and the
    // graph buttons still have something to work on.
    if (wpc && wpc->alive()) {
        engine::GameObject::destroy(wpc->gameObjectPtr());
    }
    wpc = nullptr;
    addWapPointPath();
}

void RoadUI::saveFun() {
    saveWayPointGraph();
    std::vector<ConfigProtobuf::Road> roads;
    for (const auto& road : rcs) {
        // A road without a builder has no points to save and is left out.
        if (!road || !road->cmb) {
            continue;
        }
        ConfigProtobuf::Road saved;
        // The sampled lanes are output only: addRoad never reads them back. Loading uses the
        // control points stored as the curve below, so both must be written from the same builder
        // state.
        for (const auto& lane : road->cmb->CalculateWayPoint(3)) {
            auto* points = saved.add_waypoints();
            for (const Vector2 p : lane) {
                auto* point = points->add_points();
                point->set_x(p.x);
                point->set_y(p.y);
            }
        }
        for (const Vector2 p : road->cmb->nodeList) {
            auto* point = saved.add_curve();
            point->set_x(p.x);
            point->set_y(p.y);
        }
        roads.push_back(std::move(saved));
    }
    MapEditorControl::saveRoad(roads);
}

std::shared_ptr<RoadComponent> RoadUI::addRoad(const ConfigProtobuf::Road* road) {
    auto object = engine::GameObject::create("road");
    object->transform().setParent(parent ? &parent->transform() : nullptr, false);
    auto cmb = object->addComponent<flow::CurveMeshBuilder>();
    if (const auto renderer = object->getComponent<engine::MeshRenderer>()) {
        auto material = std::make_shared<engine::Material>();
        material->name = "roadMaterial";
        material->color = kRoadColor;
        renderer->setSharedMaterial(std::move(material));
        renderer->sortingOrder = kRoadSortingOrder;
    }
    auto made = object->addComponent<RoadComponent>();
    made->cmb = cmb;
    // Held weakly because the panel owns the road through `rcs`; a strong pointer in the road's
    // callback would close a cycle and keep both alive.
    std::weak_ptr<RoadUI> panel = std::static_pointer_cast<RoadUI>(shared_from_this());
    made->call = [panel](RoadComponent& tapped) {
        if (const auto ui = panel.lock(); ui && ui->alive()) {
            ui->selectRoad(tapped);
        }
    };
    rcs.push_back(made);
    // The new road becomes the selected one, and addRoadFun relies on this when it calls addFun
    // right afterwards.
    rc = made;
    // The map's own road colour, where given, overrides the material's default.
    if (const MapData* map = MapEditorControl::openedMapData(); map && map->has_roadcolor()) {
        const auto& c = map->roadcolor();
        made->updateColor({c.r(), c.g(), c.b(), c.a()});
    }
    if (road != nullptr) {
        // Point and handle are added in the same pass, so handle i stands for point i. A null
        // `road` skips this and leaves an empty curve for the caller to fill.
        for (const auto& point : road->curve()) {
            const Vector2 p{point.x(), point.y()};
            cmb->AddNode(p);
            cmb->selectedNodeIndex = static_cast<int>(cmb->nodeList.size()) - 1;
            made->addNodeItem(p);
        }
    }
    return made;
}

void RoadUI::addWapPointPath() {
    auto object = engine::GameObject::create("road");
    object->transform().setParent(parent ? &parent->transform() : nullptr, false);
    auto path = object->addComponent<WayPointPath>();
    path->width = 0.2f;
    wpc = object->addComponent<WayPointComponent>();
    wpc->wpp = path;
    const MapData* map = MapEditorControl::openedMapData();
    // Without a stored graph the new path stays empty, and nodes can be added to it by hand.
    if (map == nullptr || !map->has_graph()) {
        return;
    }
    std::string line;
    for (int i = 0; i < map->graph().nodes_size(); ++i) {
        const auto& node = map->graph().nodes(i);
        line += "index: " + std::to_string(i) + " child:" + jsonList(node.childnodes()) +
                " parent:" + jsonList(node.parentnodes());
    }
    spdlog::info("{}", line);
    path->loadGraph(map->graph());
    // A copy: handles only read the list, but the graph is the one owner of it.
    const auto nodes = path->getNodes();
    for (const auto& node : nodes) {
        wpc->addNodeItem(node, node->pos);
    }
}

void RoadUI::saveWayPointGraph() {
    if (!wpc || !wpc->wpp) {
        return;
    }
    ConfigProtobuf::WaypointGraph graph;
    wpc->wpp->saveGraph(graph);
    MapEditorControl::saveWaypointGraph(graph);
}

// Hides the old handles before showing the new ones, so choosing the selected road again leaves
// its handles visible.
void RoadUI::selectRoad(RoadComponent& road) {
    if (rc) {
        rc->hideNode();
    }
    rc = std::static_pointer_cast<RoadComponent>(road.shared_from_this());
    rc->showNode();
}

// Reaches the roads present now; one added later takes its colour from the opened map in addRoad.
void RoadUI::updateRoadColor(engine::Color c) {
    for (const auto& road : rcs) {
        road->updateColor(c);
    }
}

void RoadUI::addRoadFun() {
    addRoad(nullptr);
    // A new road starts with three points in a row: (0, 0), (1, 0) and (2, 0).
    for (int i = 0; i < 3; ++i) {
        addFun();
    }
}

void RoadUI::removeRoadFun() {
    if (!rc) {
        return;
    }
    // Taken out of the list before it is destroyed, so loading, saving and colouring no longer
    // meet it. No other road is selected in its place; the point buttons do nothing until a road
    // is tapped or added.
    rcs.erase(std::remove(rcs.begin(), rcs.end(), rc), rcs.end());
    destroyRoad(rc);
    rc = nullptr;
}

void RoadUI::addFun() {
    if (!rc || !rc->cmb) {
        return;
    }
    auto& cmb = *rc->cmb;
    // One unit along x from the last point: after (4, 2) comes (5, 2). The first point of an empty
    // curve is the origin.
    const Vector2 p = cmb.nodeList.empty() ? Vector2{0, 0} : cmb.nodeList.back() + Vector2{1, 0};
    cmb.AddNode(p);
    cmb.selectedNodeIndex = static_cast<int>(cmb.nodeList.size()) - 1;
    rc->addNodeItem(p);
}

void RoadUI::insertFun() {
    if (!rc || !rc->cmb) {
        return;
    }
    auto& cmb = *rc->cmb;
    const int k = cmb.selectedNodeIndex;
    if (k < 0 || k >= static_cast<int>(cmb.nodeList.size())) {
        return;
    }
    const auto& nodes = cmb.nodeList;
    // The new point goes halfway to the one before the selected point: with k = 2 between (1, 0)
    // and (2, 0) it is (1.5, 0). The first point has none before it, so the new one goes a unit to
    // its left. It is computed before InsertNode changes the list that `nodes` refers to.
    const Vector2 p =
        k > 0 ? (nodes[static_cast<std::size_t>(k - 1)] + nodes[static_cast<std::size_t>(k)]) * 0.5f
              : nodes.front() - Vector2{1, 0};
    cmb.InsertNode(k, p);
    rc->insertNodeItem(p, k);
}

void RoadUI::removeFun() {
    if (!rc || !rc->cmb) {
        return;
    }
    auto& cmb = *rc->cmb;
    const int k = cmb.selectedNodeIndex;
    if (k < 0 || k >= static_cast<int>(cmb.nodeList.size())) {
        return;
    }
    cmb.RemoveNode(k);
    rc->removeNodeItem(k);
    const int left = static_cast<int>(cmb.nodeList.size());
    // The selection stays at the same index, now the following point, or steps back if the last
    // was removed: taking index 2 of 3 leaves 2 points and selects 1.
    cmb.selectedNodeIndex = k < left ? k : k - 1;
    if (left > 0) {
        return;
    }
    // A road without points is removed as a whole. The copy keeps it alive while it leaves the
    // list, and the first remaining road, if there is one, is selected.
    const auto emptied = rc;
    rcs.erase(std::remove(rcs.begin(), rcs.end(), emptied), rcs.end());
    destroyRoad(emptied);
    rc = nullptr;
    if (!rcs.empty()) {
        selectRoad(*rcs.front());
    }
}

void RoadUI::addStartPosFun() {
    if (!wpc || !wpc->wpp) {
        return;
    }
    // No parent node is given, so this begins a separate start at the origin.
    const auto node = wpc->wpp->AddNode(nullptr, {0, 0});
    wpc->addNodeItem(node, node->pos);
}

void RoadUI::addPosFun() {
    if (!wpc || !wpc->wpp) {
        return;
    }
    // Null both when no handle is selected and when the selected handle's node is gone; either way
    // a start node is added.
    const auto n = wpc->selectNode ? wpc->selectNode->node.lock() : nullptr;
    if (!n) {
        addStartPosFun();
        return;
    }
    // The path goes on in the direction it came from, by one unit: from (0, 0) to a selected (0,
    // 3) the new node is at (0, 4). A node with nothing before it continues along x.
    Vector2 d{1, 0};
    if (const auto before = firstLive(n->perNodes)) {
        d = (n->pos - before->pos).normalized();
    }
    const auto node = wpc->wpp->AddNode(n, n->pos + d);
    wpc->addNodeItem(node, node->pos);
}

void RoadUI::removePosFun() {
    if (!wpc || !wpc->selectNode) {
        return;
    }
    if (const auto n = wpc->selectNode->node.lock(); n && wpc->wpp) {
        wpc->wpp->RemoveNode(n);
    }
    // Runs even if the node was already gone, so a handle without a node can still be removed.
    wpc->removeNodeItem();
}

void RoadUI::insertPosFun() {
    if (!wpc || !wpc->wpp || !wpc->selectNode) {
        return;
    }
    const auto n = wpc->selectNode->node.lock();
    // Where the path branches, the first live follower sets the midpoint; at the end of a path
    // there is nothing to insert before, so the path is extended.
    const auto next = n ? firstLive(n->nextNodes) : nullptr;
    if (!next) {
        addPosFun();
        return;
    }
    // Between (0, 0) and (2, 0) the new node is at (1, 0).
    const Vector2 p = (n->pos + next->pos) * 0.5f;
    const auto node = wpc->wpp->InsertNode(n, p);
    wpc->insertNodeItem(p, node);
}

void RoadUI::mergePosFun() {
    if (!wpc || !wpc->wpp || !wpc->selectNode) {
        return;
    }
    const auto n = wpc->selectNode->node.lock();
    if (!n) {
        return;
    }
    // The selected node goes first, followed by those found within 0.5 of it. The list holds
    // strong pointers, so nodes that the merge drops from the graph still exist when mergeNodeItem
    // is given them.
    std::vector<std::shared_ptr<WayPointPathNode>> list{n};
    const auto near = wpc->wpp->getNodesByDistance(n, 0.5f);
    list.insert(list.end(), near.begin(), near.end());
    // Null when the merge would close a cycle: the graph and its handles stay as they were.
    if (const auto merged = wpc->wpp->MergeNodes(list)) {
        wpc->mergeNodeItem(merged, list);
    }
}

void RoadUI::awake() {
    addRoadBtn = links.find<engine::Button>(*this, "addRoadBtn");
    removeRoadBtn = links.find<engine::Button>(*this, "removeRoadBtn");
    addBtn = links.find<engine::Button>(*this, "addBtn");
    insertBtn = links.find<engine::Button>(*this, "insertBtn");
    removeBtn = links.find<engine::Button>(*this, "removeBtn");
    addStartPosBtn = links.find<engine::Button>(*this, "addStartPosBtn");
    addPosBtn = links.find<engine::Button>(*this, "addPosBtn");
    removePosBtn = links.find<engine::Button>(*this, "removePosBtn");
    insertPosBtn = links.find<engine::Button>(*this, "insertPosBtn");
    mergePosBtn = links.find<engine::Button>(*this, "mergePosBtn");
    std::weak_ptr<RoadUI> panel = std::static_pointer_cast<RoadUI>(shared_from_this());
    // Must follow the lookups above, since the table copies the button fields as they are now. A
    // button that was not found is passed over here.
    for (const Wiring& w : wiring()) {
        if (w.button) {
            // The method pointer is copied into the listener because `w` belongs to a table that
            // is gone after the loop. The weak pointer makes a click after the panel's end do
            // nothing.
            w.button->onClick.addListener([panel, fun = w.fun] {
                if (const auto ui = panel.lock(); ui && ui->alive()) {
                    (ui.get()->*fun)();
                }
            });
        }
    }
    relabel();
    library::EventCenter::addListener(library::UIEvent::LanguageChangeEvent, languageHandler(*this));
    listening = true;
    spdlog::info("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
}

void RoadUI::start() {
    gameObject().setActive(false);
}

void RoadUI::onDestroy() {
    // Removes the listener only if awake got as far as adding it.
    if (listening) {
        library::EventCenter::removeListener(library::UIEvent::LanguageChangeEvent, languageHandler(*this));
        listening = false;
    }
}

void RoadUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    relabel();
}

// The one table behind both the click listeners and the labels. A new button needs its field
// filled in awake and an entry here, whose name also ends its label key.
std::vector<RoadUI::Wiring> RoadUI::wiring() const {
    return {
        {addRoadBtn, "addRoadBtn", &RoadUI::addRoadFun},
        {removeRoadBtn, "removeRoadBtn", &RoadUI::removeRoadFun},
        {addBtn, "addBtn", &RoadUI::addFun},
        {insertBtn, "insertBtn", &RoadUI::insertFun},
        {removeBtn, "removeBtn", &RoadUI::removeFun},
        {addStartPosBtn, "addStartPosBtn", &RoadUI::addStartPosFun},
        {addPosBtn, "addPosBtn", &RoadUI::addPosFun},
        {removePosBtn, "removePosBtn", &RoadUI::removePosFun},
        {insertPosBtn, "insertPosBtn", &RoadUI::insertPosFun},
        {mergePosBtn, "mergePosBtn", &RoadUI::mergePosFun},
    };
}

void RoadUI::relabel() {
    for (const Wiring& w : wiring()) {
        // For "addBtn" the key is "mapEditorUI_road_addBtn". This runs in awake and again at each
        // language change.
        labelButton(w.button, std::string(kLabelPrefix) + w.name);
    }
}

// Destroys the object only; callers clear `rcs` and `rc` themselves. A road that is already gone
// is skipped.
void RoadUI::destroyRoad(const std::shared_ptr<RoadComponent>& road) {
    if (road && road->alive()) {
        engine::GameObject::destroy(road->gameObjectPtr());
    }
}

} // namespace editor
