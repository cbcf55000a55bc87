#pragma once

#include "data/RoadLanes.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
class MeshCollider;
} // namespace engine

namespace flow {

// Turns a road's control nodes into the visible road: a flat ribbon along the smoothed curve,
// its texture running along the length, shared with the object's mesh collider so taps on the
// road are picked. The battle fills `nodeList` and builds once; the map editor edits through
// the node operations and the rebuild at the next rendered frame. A map point (x, y) is the
// local vertex (x, 0, y).
class CurveMeshBuilder final : public engine::Component {
public:
    using CurveSegment2D = data::CurveSegment2D;

    std::vector<engine::Vector2> nodeList;
    bool drawGizmos = true;
    // Curve samples per span between two nodes; below 1 counts as 1.
    int smooth = 3;
    // Full width of the ribbon.
    float width = 1.2f;
    // Texture repeats along the whole road.
    float uvTiling = 1.0f;
    // The node the map editor has selected; nothing else reads it.
    int selectedNodeIndex = -1;

    bool RefreshMesh() const { return _refreshMesh; }
    void setRefreshMesh(bool refresh) { _refreshMesh = refresh; }
    // The ribbon, made by the first Init; shared with the mesh filter and the collider.
    const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }

    // Makes the mesh once and hands it to the object's mesh filter and collider, adding a mesh
    // filter, renderer and collider where the object lacks them.
    void Init();
    // False, with the mesh left empty, for fewer than two nodes.
    bool BuildMesh();

    // Editing operations; each that changes the list marks a rebuild.
    void AddNode(engine::Vector2 position);
    // A negative index counts as 0; an index at or past the end appends.
    void InsertNode(int index, engine::Vector2 position);
    // A negative index counts as 0; an index at or past the end is ignored.
    void MoveNode(int index, engine::Vector2 position);
    void RemoveNode(int index);
    void ClearNodes();

    // The road's lanes as the map editor saves them: lane 1 on the curve, lanes 0 and 2 a
    // quarter of the width to its left and right. Empty for fewer than two nodes.
    std::vector<std::vector<engine::Vector2>> CalculateWayPoint(int num) const;

    static std::vector<engine::Vector2> CalculateCurve(const std::vector<engine::Vector2>& points, int smooth,
                                                       bool curveClose);
    static std::vector<CurveSegment2D> GetSegments(const std::vector<engine::Vector2>& points);
    static std::vector<engine::Vector2> GetVertices(const std::vector<engine::Vector2>& points,
                                                    float expands);
    // Two per curve point, left (v = 1) then right (v = 0); u runs from 0 to uvTiling along the
    // polyline, and stays 0 on a road of no length.
    std::vector<engine::Vector2> GetVerticesUV(const std::vector<engine::Vector2>& points) const;
    static bool TryCalculateLinesIntersection(const CurveSegment2D& segment1, const CurveSegment2D& segment2,
                                              engine::Vector2& intersection, float angleLimit);

protected:
    void awake() override;
    // The editor's rebuild, on rendered time.
    void update() override;

private:
    std::shared_ptr<engine::Mesh> _mesh;
    bool _refreshMesh = false;
    std::weak_ptr<engine::MeshCollider> _mc;
};

} // namespace flow
