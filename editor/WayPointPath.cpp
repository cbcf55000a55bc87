/*
 * Edits a directed way-point graph, converts it to and from its stored record, and draws its links
 * as flat strips. Every link is held on both ends, as a next node on one and a per node on the
 * other, and edits must keep the two in step; roots lists the entries in order. Edits only set
 * _refresh, and update rebuilds the mesh from the graph when it finds the flag. In the stored
 * record, links are positions in the node list, so loadGraph and saveGraph translate between
 * indices and pointers.
 */
#include "editor/WayPointPath.h"

#include "data/WaypointGraphWriter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <google/protobuf/util/message_differencer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace editor {
namespace {

using engine::Vector2;
using NodePtr = WayPointPath::NodePtr;

constexpr const char* kBadRecord = "保存的路径信息有问题";

// Reuses a component already on the object, so no second one of the same type is added.
template <class T>
std::shared_ptr<T> requireComponent(engine::GameObject& object) {
    auto found = object.getComponent<T>();
    return found ? found : object.addComponent<T>();
}

// Indices 1 and 4 give [1, 4]; an empty list gives [].
std::string listText(const google::protobuf::RepeatedField<int>& list) {
    std::string text = "[";
    for (int i = 0; i < list.size(); ++i) {
        text += (i > 0 ? ", " : "") + std::to_string(list.Get(i));
    }
    return text + "]";
}

} // namespace

NodePtr WayPointPath::AddNode(const NodePtr& perNode, Vector2 pos) {
    _refresh = true;
    return _graph.insertNodeByVector3(perNode, pos);
}

// Splits the first outgoing link only. If A leads to B and C, inserting after A gives A to N to B,
// while A to C stays. Without a next node this is the same as AddNode.
NodePtr WayPointPath::InsertNode(const NodePtr& perNode, Vector2 pos) {
    const auto next = perNode ? perNode->liveNextNodes() : std::vector<NodePtr>{};
    if (next.empty()) {
        return AddNode(perNode, pos);
    }
    // The old link is cut on both ends before the new node goes in; otherwise A would lead to B
    // directly as well as through N.
    perNode->removeNexNode(next.front());
    next.front()->removePerNode(perNode);
    auto node = AddNode(perNode, pos);
    node->addNextNode(next.front());
    return node;
}

// Takes the node out and joins each node before it to each node after it, so paths through it stay
// connected: two before and two after give up to four links. A node outside the graph changes
// nothing.
void WayPointPath::RemoveNode(const NodePtr& node) {
    if (!_graph.contains(node)) {
        return;
    }
    const auto rootAt = std::find(_graph.roots.begin(), _graph.roots.end(), node);
    // The position is taken before the erase, which invalidates the iterator. It is used only if
    // the node was a root.
    auto place = rootAt - _graph.roots.begin();
    const bool wasRoot = rootAt != _graph.roots.end();
    std::erase(_graph.roots, node);
    std::erase(_graph.nodes, node);
    // These are copies, since the loops below change the node lists they come from.
    const auto previous = node->livePerNodes();
    const auto next = node->liveNextNodes();
    for (const auto& p : previous) {
        for (const auto& s : next) {
            s->removePerNode(node);
            // A bridge from a node to itself would only loop a walk.
            if (p != node && s != node && p != s) {
                p->addNextNode(s);
            }
        }
        p->removeNexNode(node);
    }
    // Also needed when nothing came before the node: the inner loop above then never ran, and the
    // back links are still there.
    for (const auto& s : next) {
        s->removePerNode(node);
        // The nodes after a removed entry become entries in its place. Removing R from roots R, X,
        // with A and B after it, gives A, B, X; a node that is already a root is not listed twice.
        if (wasRoot && s != node && !_graph.isRoot(s) && _graph.contains(s)) {
            _graph.roots.insert(_graph.roots.begin() + place++, s);
        }
    }
    _refresh = true;
}

// Replaces the given nodes by one at their average position that takes over their outside links.
// Both refusals return null before anything is changed, so the graph is then as it was.
NodePtr WayPointPath::MergeNodes(const std::vector<NodePtr>& list) {
    std::vector<NodePtr> merged;
    for (const auto& node : list) {
        // Repeated nodes and nodes outside the graph are left out, so each counts once in the
        // average.
        if (_graph.contains(node) && std::find(merged.begin(), merged.end(), node) == merged.end()) {
            merged.push_back(node);
        }
    }
    if (merged.empty()) {
        spdlog::warn("merge refused: none of the nodes is in the graph");
        return nullptr;
    }
    // The merged node would lie on a cycle when a walk from the nodes after the set comes back
    // into the set, or to a node that leads into it.
    std::unordered_set<const WayPointPathNode*> inSet;
    std::unordered_set<const WayPointPathNode*> leadsIn;
    for (const auto& node : merged) {
        inSet.insert(node.get());
    }
    std::vector<NodePtr> open;
    for (const auto& node : merged) {
        for (const auto& p : node->livePerNodes()) {
            leadsIn.insert(p.get());
        }
        for (const auto& s : node->liveNextNodes()) {
            // Links inside the set vanish with the merge, so the walk starts only at nodes outside
            // it.
            if (!inSet.contains(s.get())) {
                open.push_back(s);
            }
        }
    }
    std::unordered_set<const WayPointPathNode*> reached;
    while (!open.empty()) {
        const NodePtr at = open.back();
        open.pop_back();
        // A node already reached is not expanded again, which ends the walk even if the graph
        // already has a cycle.
        if (!_graph.contains(at) || !reached.insert(at.get()).second) {
            continue;
        }
        // With A to B to C, merging A and C starts the walk at B, which leads into C, so it is
        // refused: the merged node would lead to B and back. Merging A and B starts at C, finds no
        // way back and goes ahead.
        if (inSet.contains(at.get()) || leadsIn.contains(at.get())) {
            spdlog::warn("merge refused: the merged node would lie on a cycle");
            return nullptr;
        }
        for (auto& s : at->liveNextNodes()) {
            open.push_back(std::move(s));
        }
    }

    auto m = std::make_shared<WayPointPathNode>();
    // Ends up at the earliest root position held by a merged node, or at end when none of them is
    // a root.
    auto firstRoot = _graph.roots.end();
    Vector2 sum;
    for (const auto& node : merged) {
        const auto at = std::find(_graph.roots.begin(), _graph.roots.end(), node);
        firstRoot = std::min(firstRoot, at);
        sum += node->pos;
    }
    // The new node takes that position before the old ones are erased, which would invalidate the
    // iterator. With roots A, B, C, merging B and C gives A, M, C and then A, M.
    if (firstRoot != _graph.roots.end()) {
        *firstRoot = m;
    }
    for (const auto& node : merged) {
        std::erase(_graph.roots, node);
        std::erase(_graph.nodes, node);
    }
    // Links between two merged nodes go, since neither is in the graph any more.
    for (const auto& node : merged) {
        for (const auto& p : node->livePerNodes()) {
            if (_graph.contains(p)) {
                p->removeNexNode(node);
                p->addNextNode(m);
            }
        }
        for (const auto& s : node->liveNextNodes()) {
            if (_graph.contains(s)) {
                s->removePerNode(node);
                m->addNextNode(s);
            }
        }
    }
    // The set is not empty here, so the division is valid: (0, 0) and (4, 2) give (2, 1).
    m->pos = sum / static_cast<float>(merged.size());
    // The new node goes to the end of the list, so the indices of nodes behind the removed ones
    // move down.
    _graph.nodes.push_back(m);
    _refresh = true;
    return m;
}

void WayPointPath::MoveNode(const NodePtr& node, Vector2 pos) {
    if (!node) {
        return;
    }
    node->pos = pos;
    _refresh = true;
}

// The limit is inclusive, the node itself is left out, and the result keeps the graph's node
// order. Null gives an empty list.
std::vector<NodePtr> WayPointPath::getNodesByDistance(const NodePtr& node, float dis) const {
    std::vector<NodePtr> near;
    if (!node) {
        return near;
    }
    for (const auto& other : _graph.nodes) {
        if (other != node && Vector2::Distance(node->pos, other->pos) <= dis) {
            near.push_back(other);
        }
    }
    return near;
}

// Works in three passes: make all nodes, match the entries, then read links outward from the
// entries. A record that no entry leads to keeps its node but gets no links.
void WayPointPath::loadGraph(const ConfigProtobuf::WaypointGraph& g) {
    using google::protobuf::util::MessageDifferencer;
    // A fresh graph: entries kept from an earlier load would point at nodes no longer listed.
    _graph.init();
    const int count = g.nodes_size();
    // Every node is made before any link is read, so node k matches record k and a link may point
    // to a later record.
    for (const auto& record : g.nodes()) {
        _graph.nodes.push_back(
            std::make_shared<WayPointPathNode>(Vector2{record.point().x(), record.point().y()}));
    }
    const auto valid = [&](int index) {
        return index >= 0 && index < count;
    };
    // Marks records already matched to an entry. Entries are stored as whole records rather than
    // indices, so two equal ones would otherwise both find the same node; if records 0 and 3 are
    // equal, the first takes 0 and the second 3.
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    std::vector<bool> walked(static_cast<std::size_t>(count), false);
    std::vector<int> open;
    for (const auto& root : g.roots()) {
        int k = 0;
        while (k < count && (taken[k] || !MessageDifferencer::Equals(g.nodes(k), root))) {
            ++k;
        }
        // An entry that equals no free record is logged and skipped; the others still load.
        if (k == count) {
            spdlog::error(kBadRecord);
            continue;
        }
        taken[k] = true;
        _graph.roots.push_back(_graph.nodes[k]);
        open.push_back(k);
    }
    // Each reached record is read once, so a cycle ends the walk and a join is not read twice.
    while (!open.empty()) {
        const int k = open.back();
        open.pop_back();
        if (walked[k]) {
            continue;
        }
        walked[k] = true;
        const auto& record = g.nodes(k);
        auto& node = *_graph.nodes[k];
        for (const int c : record.childnodes()) {
            if (!valid(c)) {
                spdlog::error(kBadRecord);
                continue;
            }
            // A child index listed twice in the record gives one link only.
            if (!node.hasNextNode(_graph.nodes[c])) {
                node.nextNodes.push_back(_graph.nodes[c]);
            }
            open.push_back(c);
        }
        for (const int p : record.parentnodes()) {
            // -1 stands for no parent and is passed over without an error, unlike other indices
            // out of range.
            if (p == -1) {
                continue;
            }
            if (!valid(p)) {
                spdlog::error(kBadRecord);
                continue;
            }
            if (!node.hasPerNode(_graph.nodes[p])) {
                node.perNodes.push_back(_graph.nodes[p]);
            }
        }
    }
    // A link whose parent list left it out is still written on both sides, so removing the
    // child bridges from it.
    for (int k = 0; k < count; ++k) {
        for (const auto& next : _graph.nodes[k]->liveNextNodes()) {
            if (!next->hasPerNode(_graph.nodes[k])) {
                next->perNodes.push_back(_graph.nodes[k]);
            }
        }
    }
    _refresh = true;
}

// Turns the links into indices in a draft and lets the writer build the record from it, which
// replaces what g held. The graph itself is not changed.
void WayPointPath::saveGraph(ConfigProtobuf::WaypointGraph& g) const {
    const auto& nodes = _graph.nodes;
    // The map gives a node's position at once instead of searching the list for every link.
    std::unordered_map<const WayPointPathNode*, int> indexOf;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        indexOf.emplace(nodes[i].get(), static_cast<int>(i));
    }
    const auto index = [&](const NodePtr& node) {
        const auto it = indexOf.find(node.get());
        // A null pointer or a node no longer in the graph gives -1; the callers below treat that
        // differently for children, parents and entries.
        return it == indexOf.end() ? -1 : it->second;
    };
    data::WaypointGraphDraft draft;
    std::string links;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        ConfigProtobuf::Point point;
        point.set_x(nodes[i]->pos.x);
        point.set_y(nodes[i]->pos.y);
        draft.points.push_back(point);
        // A row is added for every node, even without links, so that points, next and previous
        // line up by index.
        auto& next = draft.next.emplace_back();
        auto& previous = draft.previous.emplace_back();
        links += (i > 0 ? " index: " : "index: ") + std::to_string(i) + " child:";
        for (const auto& s : nodes[i]->liveNextNodes()) {
            const int k = index(s);
            // A child outside the graph is logged and left out, as no index could stand for it.
            if (k < 0) {
                spdlog::error("路点有问题");
                continue;
            }
            next.push_back(k);
            links += std::to_string(k) + ",";
        }
        links += " parent:";
        // Goes through the stored links themselves, not just the live ones, so a parent that is
        // gone enters the draft as -1.
        for (const auto& link : nodes[i]->perNodes) {
            previous.push_back(index(link.lock()));
            links += std::to_string(previous.back()) + ",";
        }
    }
    spdlog::info("{}", links);
    for (const auto& root : _graph.roots) {
        if (const int k = index(root); k >= 0) {
            draft.entries.push_back(k);
        }
    }
    g = data::WaypointGraphWriter::write(draft);
    spdlog::info("入口:{}  出口:{} 总结点:{}", g.roots_size(), g.leafs_size(), g.nodes_size());
    std::string records;
    for (int i = 0; i < g.nodes_size(); ++i) {
        records += (i > 0 ? " index: " : "index: ") + std::to_string(i) +
                   " child:" + listText(g.nodes(i).childnodes()) +
                   " parent:" + listText(g.nodes(i).parentnodes());
    }
    spdlog::info("{}", records);
}

// One segment per directed link, so two nodes linked both ways give two. Links to nodes no longer
// in the graph are not drawn.
std::vector<Segment2D> WayPointPath::CalculatePoint() const {
    std::unordered_set<const WayPointPathNode*> listed;
    for (const auto& node : _graph.nodes) {
        listed.insert(node.get());
    }
    std::vector<Segment2D> segs;
    for (const auto& node : _graph.nodes) {
        for (const auto& next : node->liveNextNodes()) {
            if (listed.contains(next.get())) {
                segs.emplace_back(node->pos, next->pos);
            }
        }
    }
    return segs;
}

// Makes four corners per segment, in the order start and end on one side, then start and end on
// the other; the UVs and triangles rely on it. For (0, 0) to (4, 0) with expands 0.5 and the
// normal pointing up, they are (0, -0.5), (4, -0.5), (0, 0.5), (4, 0.5).
std::vector<Vector2> WayPointPath::GetVertices(const std::vector<Segment2D>& segs, float expands) {
    std::vector<Vector2> vertices;
    vertices.reserve(4 * segs.size());
    for (const auto& seg : segs) {
        const Vector2 d = seg.SegmentVector();
        const Vector2 normal = Vector2::Perpendicular(d);
        // Dividing by a length near zero would give unusable corners. A zero offset yields a flat
        // quad instead and keeps the count at four per segment.
        const float length = normal.magnitude();
        // A segment of no length has no direction to widen across.
        const Vector2 n = length < 0.00001f ? Vector2::zero() : normal / length * expands;
        vertices.insert(vertices.end(), {seg.point1 - n, seg.point2 - n, seg.point1 + n, seg.point2 + n});
    }
    return vertices;
}

std::vector<Vector2> WayPointPath::GetVerticesUV(const std::vector<Segment2D>& segs) {
    std::vector<Vector2> uv;
    uv.reserve(4 * segs.size());
    for (std::size_t i = 0; i < segs.size(); ++i) {
        // Follows the corner order of GetVertices: the first coordinate runs across the strip and
        // the second along it from start to end.
        uv.insert(uv.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}});
    }
    return uv;
}

void WayPointPath::buildMesh() {
    ensureMesh();
    // Emptied before the size test, so a graph reduced to one node or none also loses its old
    // strips.
    _mesh->clear();
    if (_graph.nodes.size() < 2) {
        return;
    }
    const auto segs = CalculatePoint();
    std::vector<engine::Vector3> vertices;
    vertices.reserve(4 * segs.size());
    // The offset is applied to both sides, so half the width on each gives the full width.
    for (const Vector2 p : GetVertices(segs, width * 0.5f)) {
        // The graph is flat; its y becomes the z of the mesh.
        vertices.push_back({p.x, 0.0f, p.y});
    }
    std::vector<int> triangles;
    triangles.reserve(6 * segs.size());
    for (int o = 0; o < static_cast<int>(vertices.size()); o += 4) {
        // Two triangles per quad, both wound the same way. The second quad, with o = 4, gives 4,
        // 6, 5 and 5, 6, 7.
        triangles.insert(triangles.end(), {o, o + 2, o + 1, o + 1, o + 2, o + 3});
    }
    _mesh->setVertices(std::move(vertices));
    _mesh->setUVs(GetVerticesUV(segs));
    _mesh->setTriangles(std::move(triangles));
    _mesh->RecalculateNormals();
}

void WayPointPath::start() {
    ensureMesh();
}

void WayPointPath::update() {
    // Several edits between two updates cost a single rebuild.
    if (_refresh) {
        _refresh = false;
        buildMesh();
    }
}

// Called from start and from each rebuild, but creates things only once. The mesh filter shares
// the same mesh object, so refilling it in buildMesh is enough to change what is drawn.
void WayPointPath::ensureMesh() {
    if (_mesh) {
        return;
    }
    _mesh = std::make_shared<engine::Mesh>("wayPointPathMesh");
    requireComponent<engine::MeshFilter>(gameObject())->mesh = _mesh;
    const auto renderer = requireComponent<engine::MeshRenderer>(gameObject());
    renderer->sortingOrder = kSortingOrder;
    auto material = std::make_shared<engine::Material>();
    material->name = "wayPointPathMaterial";
    material->color = kEdgeColor;
    renderer->setSharedMaterial(std::move(material));
}

} // namespace editor
