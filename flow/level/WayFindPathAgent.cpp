/*
 * Steers a walker from node to node of a graph: StartMove measures the graph and picks the first
 * node, then each Moving steps towards that node's lane point and, on arrival, draws a child as
 * the next node or ends the walk. Every change of node goes through setCurrentNode, which drops
 * the lane point of the old node and stores the road left beyond the new one. roadLeft can
 * therefore answer with one distance and one addition. Measuring has to come before the first node
 * is set, as the stored length is read from the measured table.
 */
#include "flow/level/WayFindPathAgent.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

namespace flow {
namespace {

// Lanes 0 and 2 run this far beside the graph's centre line.
constexpr float kLaneOffset = 0.3f;
// Search limit of findNode: a node this far away or farther is not found.
constexpr float kFarAway = 1e8f;
constexpr float kNoExit = std::numeric_limits<float>::infinity();

engine::Vector2 toVector(const ConfigProtobuf::Point& p) {
    return {p.x(), p.y()};
}

} // namespace

void WayFindPathAgent::StartMove(bool reset) {
    // Must precede setCurrentNode, which would otherwise take the new node's remaining road from
    // the table of the last start.
    measureRoads();
    _running = true;
    if (reset) {
        _isFinish = false;
        const bool inRoots = graph && rootStartIndex >= 0 && rootStartIndex < graph->roots_size();
        setCurrentNode(inRoots ? NodeRef{NodeRef::List::Roots, rootStartIndex} : NodeRef{});
    } else {
        // A finished walker started this way gets a node, but Moving still returns at once because
        // the finish flag stays set.
        const auto object = target.lock();
        const int index = object ? findNode(object->transform().position()) : -1;
        setCurrentNode(index >= 0 ? NodeRef{NodeRef::List::Nodes, index} : NodeRef{});
    }
    if (currentNode() == nullptr) {
        _isFinish = true;
    }
}

void WayFindPathAgent::Moving() {
    if (const auto object = target.lock()) {
        Moving(object->transform());
    }
}

void WayFindPathAgent::Moving(engine::Transform& transform) {
    if (_isFinish || !_running) {
        return;
    }
    const WaypointNode* node = currentNode();
    if (node == nullptr) {
        return;
    }
    // The first step towards a node settles its lane point from where the walker stands now. The
    // flag is set before getNodePoint so that it uses the side just stored instead of working it
    // out again.
    if (!_laneFixed) {
        _laneNormal = laneNormal(*node);
        _laneFixed = true;
        _lanePoint = getNodePoint(*node);
    }
    const engine::Vector2 p = _lanePoint;
    if (!stepTowards(transform, p)) {
        return;
    }
    const int child = randomChild(*node);
    if (child < 0) {
        // No child to go on to: the walker is put exactly on the lane point, which drops any
        // overshoot.
        _isFinish = true;
        transform.setPosition({p.x, y, p.y});
        return;
    }
    // The overshoot of this step is kept; the next step heads for the child.
    setCurrentNode({NodeRef::List::Nodes, child});
}

const WayFindPathAgent::WaypointNode* WayFindPathAgent::getNode(int index) const {
    if (!graph || index < 0 || index >= graph->nodes_size()) {
        return nullptr;
    }
    return &graph->nodes(index);
}

const WayFindPathAgent::WaypointNode* WayFindPathAgent::currentNode() const {
    switch (_currentNode.list) {
    case NodeRef::List::Roots:
        // Only the upper end is checked here, since StartMove refuses a negative root index before
        // it stores one.
        return graph && _currentNode.index < graph->roots_size() ? &graph->roots(_currentNode.index)
                                                                 : nullptr;
    case NodeRef::List::Nodes:
        return getNode(_currentNode.index);
    case NodeRef::List::None:
        break;
    }
    return nullptr;
}

engine::Vector3 WayFindPathAgent::getTargetPos() {
    if (const WaypointNode* node = currentNode()) {
        _currentPos = {node->point().x(), y, node->point().y()};
    }
    return _currentPos;
}

// The node advances even when the target is gone. With a `len` of 0 or less no jump is made, but
// the target is still placed on the current node.
void WayFindPathAgent::Teleport(int len) {
    const WaypointNode* node = currentNode();
    if (node == nullptr) {
        return;
    }
    // A walk longer than the graph can only go round a cycle, which a sound graph has not.
    const int jumps = std::min(len, graph->nodes_size());
    for (int i = 0; i < jumps; ++i) {
        const int child = randomChild(*node);
        if (child < 0) {
            break;
        }
        setCurrentNode({NodeRef::List::Nodes, child});
        node = currentNode();
    }
    // Placed on the centre line in any lane. The next step starts on the node itself, so
    // laneNormal gives zero and the lane point is the node's own point.
    if (const auto object = target.lock()) {
        object->transform().setPosition({node->point().x(), y, node->point().y()});
    }
}

float WayFindPathAgent::roadLeft(engine::Vector3 position) const {
    if (_isFinish) {
        return 0.0f;
    }
    const WaypointNode* node = currentNode();
    if (node == nullptr) {
        return kNoExit;
    }
    return distance(node->point(), position).magnitude() + _nodeRoadLeft;
}

int WayFindPathAgent::findNode(engine::Vector3 pos) const {
    if (!graph) {
        return -1;
    }
    float best = kFarAway;
    int nearest = -1;
    for (int i = 0; i < graph->nodes_size(); ++i) {
        // Strictly nearer only, so of equally near nodes the first in order wins.
        const float d = distance(graph->nodes(i).point(), pos).magnitude();
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest < 0) {
        return -1;
    }
    const WaypointNode& node = graph->nodes(nearest);
    // This draw comes from the same source as the branch choices, so each call of findNode on a
    // node with children can shift the later ones.
    const int child = randomChild(node);
    if (child < 0) {
        return nearest;
    }
    // Nearer to the child than the nearest node is: the walker is already past that node.
    const Point& next = graph->nodes(child).point();
    // With the node at (0, 0) and its child at (10, 0), a walker at (1, 0) is 9 from the child,
    // less than 10, and gets the child; at (-1, 0) it is 11 away and gets the node.
    return distance(next, pos).magnitude() < distance(next, node.point()).magnitude() ? child : nearest;
}

void WayFindPathAgent::setCurrentNode(NodeRef node) {
    _currentNode = node;
    // The lane point belongs to the node just left; keeping it would send the walker back to its
    // old goal.
    _laneFixed = false;
    const WaypointNode* current = currentNode();
    _nodeRoadLeft = current != nullptr ? exitLength(*current) : kNoExit;
}

void WayFindPathAgent::measureRoads() {
    const int count = graph ? graph->nodes_size() : 0;
    exitLengths.assign(static_cast<std::size_t>(count), kNoExit);
    // Shortest ways back from the exits (Dijkstra over the links reversed), so a graph of any
    // numbering is measured in one pass: relaxing node by node took a round per node where
    // nodes lead to lower numbers.
    std::vector<std::vector<int>> leadingTo(static_cast<std::size_t>(count));
    using Reached = std::pair<float, int>;
    // Ordered by shortest length first, so a node's first entry taken out already holds its final
    // length.
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> open;
    for (int i = 0; i < count; ++i) {
        const WaypointNode& n = graph->nodes(i);
        // With nothing measured yet, only a node that may end the walk is 0 away.
        if (exitLength(n) == 0.0f) {
            exitLengths[static_cast<std::size_t>(i)] = 0.0f;
            open.emplace(0.0f, i);
            continue;
        }
        for (const int child : n.childnodes()) {
            // The index needs no check: exitLength gives 0 for a node with any child outside the
            // graph, and such nodes were handled above.
            leadingTo[static_cast<std::size_t>(child)].push_back(i);
        }
    }
    while (!open.empty()) {
        const auto [length, node] = open.top();
        open.pop();
        // An outdated entry: a node reached at 5 and later at 3 is queued twice, and the 5 is
        // dropped here once 3 is stored.
        if (length > exitLengths[static_cast<std::size_t>(node)]) {
            continue;
        }
        for (const int parent : leadingTo[static_cast<std::size_t>(node)]) {
            const float through =
                distance(graph->nodes(parent).point(), graph->nodes(node).point()).magnitude() + length;
            if (through < exitLengths[static_cast<std::size_t>(parent)]) {
                exitLengths[static_cast<std::size_t>(parent)] = through;
                open.emplace(through, parent);
            }
        }
    }
}

// A child 3 away with 4 beyond it and another 5 away with 1 beyond give 7 and 6, so the result is
// 6. A single child outside the graph makes it 0, since randomChild may draw that one and end the
// walk.
float WayFindPathAgent::exitLength(const WaypointNode& n) const {
    if (n.childnodes_size() == 0) {
        return 0.0f;
    }
    float shortest = kNoExit;
    for (const int child : n.childnodes()) {
        if (!graph || child < 0 || child >= graph->nodes_size()) {
            return 0.0f;
        }
        // Not measured yet when the graph was changed since the last start.
        const auto measured = static_cast<std::size_t>(child);
        const float beyond = measured < exitLengths.size() ? exitLengths[measured] : kNoExit;
        shortest = std::min(shortest, distance(n.point(), graph->nodes(child).point()).magnitude() + beyond);
    }
    return shortest;
}

engine::Vector2 WayFindPathAgent::laneNormal(const WaypointNode& n) const {
    const auto object = target.lock();
    if (!object) {
        return engine::Vector2::zero();
    }
    const engine::Vector2 p = toVector(n.point());
    const engine::Vector3 position = object->transform().position();
    const engine::Vector2 d{p.x - position.x, p.y - position.z};
    const float length = d.magnitude();
    // Turns the heading a quarter to the right: heading (0, 2) gives (1, 0), so lane 0 lies at x +
    // 0.3 and lane 2 at x - 0.3. Almost on the node there is no usable heading, and zero avoids
    // dividing by a vanishing length.
    return length > engine::Vector2::kEpsilon ? engine::Vector2{d.y, -d.x} / length : engine::Vector2::zero();
}

engine::Vector2 WayFindPathAgent::getNodePoint(const WaypointNode& n) const {
    const engine::Vector2 p = toVector(n.point());
    if (threeRoadIndex != 0 && threeRoadIndex != 2) {
        return p;
    }
    // Compared by address, so the stored side serves only the very node being walked to; any other
    // node gets its side from the walker's present position.
    const engine::Vector2 right = _laneFixed && &n == currentNode() ? _laneNormal : laneNormal(n);
    return threeRoadIndex == 0 ? p + right * kLaneOffset : p - right * kLaneOffset;
}

engine::Vector3 WayFindPathAgent::distance(const Point& a, engine::Vector3 b) {
    return GroundWalker::distance(toVector(a), b);
}

engine::Vector3 WayFindPathAgent::distance(const Point& a, const Point& b) {
    return {a.x() - b.x(), 0.0f, a.y() - b.y()};
}

int WayFindPathAgent::randomChild(const WaypointNode& n) const {
    if (n.childnodes_size() == 0) {
        return -1;
    }
    // Drawn even when there is just one child; leaving that draw out would change the choices that
    // follow from the same stream.
    const int pick =
        random ? random->range(0, n.childnodes_size()) : engine::Random::range(0, n.childnodes_size());
    const int child = n.childnodes(pick);
    if (!graph || child < 0 || child >= graph->nodes_size()) {
        spdlog::warn("WayFindPathAgent: child index {} is not a node of the graph; taken as an exit", child);
        return -1;
    }
    return child;
}

} // namespace flow
