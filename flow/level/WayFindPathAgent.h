#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "flow/level/GroundWalker.h"

#include <memory>
#include <vector>

namespace flow {

// Walks a monster over the level's way-point graph from an entry to an exit, in one of three
// lanes, choosing at random where the graph branches. Its monster creates it and calls Moving
// once per logic step while it walks. Bad graph data never crashes it: an empty graph or an
// entry outside `roots` finishes at once, and a child index outside `nodes` acts as an exit.
class WayFindPathAgent final : public GroundWalker {
public:
    using WaypointGraph = ConfigProtobuf::WaypointGraph;
    using WaypointNode = ConfigProtobuf::WaypointNode;
    using Point = ConfigProtobuf::Point;

    // Entry index into the graph's roots, used by a start with reset.
    int rootStartIndex = 0;
    // 0 and 2 walk 0.3 to the right and to the left of the centre line; any other value on it.
    int threeRoadIndex = 0;
    // The level's graph; the agent never changes it.
    std::shared_ptr<const WaypointGraph> graph;
    // The battle's stream, for the choices where the graph branches; the engine's when unset.
    std::shared_ptr<engine::RandomStream> random;

    // With reset: the entry root, finish cleared. Without: the node findNode gives for where the
    // target stands, finish left as it was. Finishes at once when there is nowhere to walk.
    // Measures the graph's roads for roadLeft, so a graph is read again only at a start.
    void StartMove(bool reset);
    // One logic step of walking. StopMove halts it where it stands; the next start resumes
    // from there.
    void Moving();
    // The same for the target's own transform, which its monster hands in so that its step
    // need not lock the target.
    void Moving(engine::Transform& targetTransform);

    // Null outside `nodes`.
    const WaypointNode* getNode(int index) const;
    // The node walked to, or null before the first start.
    const WaypointNode* currentNode() const;
    // The current node's own point at height y, without lane offset; the last one found when
    // there is no current node.
    engine::Vector3 getTargetPos();
    // Jumps up to `len` random children ahead and places the target on the node reached.
    void Teleport(int len);
    // Index in `nodes` of the node to walk to from pos: the nearest (the first of equally near
    // ones), or one of its children drawn at random when pos is already past it. -1 for a graph
    // without nodes.
    int findNode(engine::Vector3 pos) const;
    // The node's point shifted into the agent's lane, seen from where the target stands. For
    // the current node the side is the one taken when the walker turned towards it: seen
    // afresh at every step, the lane point would circle the node as the walker closes in,
    // always 0.3 away, and the walker would never arrive.
    engine::Vector2 getNodePoint(const WaypointNode& n) const;

    // World units still to walk from `position` to an exit, on the centre line: to the current
    // node, then the shortest way on from it, since the branches ahead are drawn only on
    // arrival; a side lane walks up to its offset more or less where the road turns. 0 once
    // finished; infinite with no current node or no exit ahead (a cycle).
    float roadLeft(engine::Vector3 position) const;

    // Ground differences with height 0.
    using GroundWalker::distance;
    static engine::Vector3 distance(const Point& a, engine::Vector3 b);
    static engine::Vector3 distance(const Point& a, const Point& b);

private:
    // Roots are copies outside `nodes`, so the current node is kept by list and index.
    struct NodeRef {
        enum class List { None, Roots, Nodes };
        List list = List::None;
        int index = -1;
    };

    // A child of n drawn uniformly; -1 when n has none, or when the one drawn is not in `nodes`
    // (logged), which then counts as an exit.
    int randomChild(const WaypointNode& n) const;

    void setCurrentNode(NodeRef node);
    // Fills exitLengths: for each node the shortest way from it to an exit.
    void measureRoads();
    // The shortest way from n to an exit over its children, by exitLengths; 0 when n may end
    // the walk (no child, or one outside `nodes`).
    float exitLength(const WaypointNode& n) const;
    // The lane's side of the heading from where the target stands towards `n`; zero on it.
    engine::Vector2 laneNormal(const WaypointNode& n) const;

    NodeRef _currentNode;
    engine::Vector3 _currentPos;
    // The side of the current node's lane point and the point, once the walker has turned
    // towards it.
    engine::Vector2 _laneNormal;
    engine::Vector2 _lanePoint;
    bool _laneFixed = false;
    std::vector<float> exitLengths;
    // exitLength of the current node.
    float _nodeRoadLeft = 0.0f;
};

} // namespace flow
