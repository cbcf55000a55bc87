#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "editor/WayPointPathGraph.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
} // namespace engine

namespace editor {

// A graph edge on the ground, from point1 to point2.
struct Segment2D {
    engine::Vector2 point1;
    engine::Vector2 point2;

    Segment2D(engine::Vector2 point1, engine::Vector2 point2) : point1(point1), point2(point2) {}
    engine::Vector2 SegmentVector() const { return point2 - point1; }
};

// The map editor's way-point graph on the road object: the editing operations the roads panel
// calls, the conversion from and to the map's saved graph, and the edges drawn as flat quads
// on the ground (a node's (x, y) is the local point (x, 0, y)). Edits mark the mesh, which is
// rebuilt once on the next rendered frame.
class WayPointPath final : public engine::Component {
public:
    using NodePtr = WayPointPathGraph::NodePtr;

    // Drawn over the map's ground (-10) and under the road ribbons (-8).
    static constexpr int kSortingOrder = -9;
    static constexpr engine::Color kEdgeColor{1.0f, 0.55f, 0.1f, 1.0f};

    // Full width of the drawn edges.
    float width = 1.0f;

    // The live list of the graph's nodes.
    std::vector<NodePtr>& getNodes() { return _graph.nodes; }
    const WayPointPathGraph& graph() const { return _graph; }

    // A new node at `pos` after `perNode`, or a new entry when `perNode` is null.
    NodePtr AddNode(const NodePtr& perNode, engine::Vector2 pos);
    // Splits the edge from `perNode` to its first successor at `pos`; an add when `perNode`
    // has no successor.
    NodePtr InsertNode(const NodePtr& perNode, engine::Vector2 pos);
    // Takes the node out, linking each predecessor to each successor. The successors of a
    // removed entry become entries in its place, so the road it started stays walkable.
    void RemoveNode(const NodePtr& node);
    // Replaces the listed nodes of the graph by one at their mean place carrying every link to
    // the rest of the graph; when any of them was an entry, it takes the first such place.
    // Null, with the graph unchanged and a log line, when the new node would lie on a cycle or
    // no listed node is in the graph.
    NodePtr MergeNodes(const std::vector<NodePtr>& list);
    void MoveNode(const NodePtr& node, engine::Vector2 pos);
    // Every other node within `dis` of `node` (inclusive), in `nodes` order.
    std::vector<NodePtr> getNodesByDistance(const NodePtr& node, float dis) const;

    // Replaces the graph by the saved one. Indices outside the records, and entries equal to no
    // record, are logged and skipped; nodes no entry reaches load unlinked.
    void loadGraph(const ConfigProtobuf::WaypointGraph& g);
    // Writes the graph into `g` (expected empty): every node's place, the links of the nodes
    // an entry reaches, the entries and exits as complete copies of their records.
    void saveGraph(ConfigProtobuf::WaypointGraph& g) const;

    // One segment per link, in `nodes` order then link order.
    std::vector<Segment2D> CalculatePoint() const;
    // Four corners per segment: p1 - n, p2 - n, p1 + n, p2 + n, where n is the unit normal
    // scaled by `expands` (zero for a segment shorter than 0.00001).
    static std::vector<engine::Vector2> GetVertices(const std::vector<Segment2D>& segs, float expands);
    static std::vector<engine::Vector2> GetVerticesUV(const std::vector<Segment2D>& segs);
    void buildMesh();

    bool refresh() const { return _refresh; }
    // Made at start (or by the first build), named "wayPointPathMesh", in the object's filter.
    const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }

protected:
    void start() override;
    // The rebuild runs on rendered time.
    void update() override;

private:
    void ensureMesh();

    WayPointPathGraph _graph;
    std::shared_ptr<engine::Mesh> _mesh;
    bool _refresh = false;
};

} // namespace editor
