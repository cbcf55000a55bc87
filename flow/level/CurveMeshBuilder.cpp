/*
 * Builds a flat road mesh from control nodes: the nodes are smoothed into a curve, the curve is
 * widened into an outline, and the outline becomes the vertices of one mesh that the filter and
 * collider share. The geometry of curves and lanes is delegated to data::RoadLanes. Node
 * operations only raise a flag, and the next update rebuilds once for however many edits came
 * before it. Code that writes nodeList directly has to call BuildMesh or raise the flag itself.
 */
#include "flow/level/CurveMeshBuilder.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace flow {
namespace {

using engine::Vector2;

template <class T>
std::shared_ptr<T> requireComponent(engine::GameObject& object) {
    auto found = object.getComponent<T>();
    return found ? found : object.addComponent<T>();
}

} // namespace

void CurveMeshBuilder::awake() {
    Init();
    BuildMesh();
}

void CurveMeshBuilder::update() {
    if (_refreshMesh) {
        BuildMesh();
        _refreshMesh = false;
    }
}

void CurveMeshBuilder::Init() {
    // Later calls keep the first mesh, so pointers already handed out stay current.
    if (_mesh) {
        return;
    }
    _mesh = std::make_shared<engine::Mesh>("CurveMesh");
    requireComponent<engine::MeshFilter>(gameObject())->mesh = _mesh;
    requireComponent<engine::MeshRenderer>(gameObject());
    const auto collider = requireComponent<engine::MeshCollider>(gameObject());
    collider->sharedMesh = _mesh;
    _mc = collider;
}

bool CurveMeshBuilder::BuildMesh() {
    // Lets a caller build before awake has run.
    Init();
    // Cleared before the node count is checked, so a road cut down to one node does not keep its
    // old shape.
    _mesh->clear();
    if (nodeList.size() < 2) {
        return false;
    }
    const std::vector<Vector2> curve = CalculateCurve(nodeList, smooth, false);
    // Half the width goes to each side of the curve: 0.6 for the default 1.2.
    const std::vector<Vector2> outline = GetVertices(curve, width * 0.5f);
    std::vector<engine::Vector3> vertices;
    vertices.reserve(outline.size());
    for (const Vector2 p : outline) {
        vertices.push_back({p.x, 0.0f, p.y});
    }
    std::vector<int> triangles;
    triangles.reserve(6 * (curve.size() - 1));
    // Vertices come in pairs, one pair per curve point, and each two neighbouring pairs form a
    // quad of two triangles. Three curve points give 6 vertices, so k takes 0 and 2 and 12 indices
    // result, matching the 6 * (3 - 1) reserved.
    for (int k = 0; k + 3 < static_cast<int>(vertices.size()); k += 2) {
        triangles.insert(triangles.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
    }
    _mesh->setVertices(std::move(vertices));
    _mesh->setTriangles(std::move(triangles));
    // Made from the curve, not the outline: two coordinates per curve point, in the same order as
    // the vertices.
    _mesh->setUVs(GetVerticesUV(curve));
    _mesh->RecalculateNormals();
    // Set again so the collider takes the new shape.
    if (const auto collider = _mc.lock()) {
        collider->sharedMesh = _mesh;
    }
    return true;
}

void CurveMeshBuilder::AddNode(Vector2 position) {
    nodeList.push_back(position);
    _refreshMesh = true;
}

void CurveMeshBuilder::InsertNode(int index, Vector2 position) {
    // Clamped before the cast, since a negative int would turn into a huge unsigned index.
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    nodeList.insert(nodeList.begin() + static_cast<std::ptrdiff_t>(std::min(at, nodeList.size())), position);
    _refreshMesh = true;
}

void CurveMeshBuilder::MoveNode(int index, Vector2 position) {
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    if (at >= nodeList.size()) {
        return;
    }
    nodeList[at] = position;
    _refreshMesh = true;
}

void CurveMeshBuilder::RemoveNode(int index) {
    // Unlike InsertNode and MoveNode, a negative index is ignored here, not taken as 0.
    if (index < 0 || static_cast<std::size_t>(index) >= nodeList.size()) {
        return;
    }
    nodeList.erase(nodeList.begin() + index);
    _refreshMesh = true;
}

void CurveMeshBuilder::ClearNodes() {
    if (nodeList.empty()) {
        return;
    }
    nodeList.clear();
    _refreshMesh = true;
}

std::vector<std::vector<Vector2>> CurveMeshBuilder::CalculateWayPoint(int num) const {
    if (nodeList.size() < 2) {
        return {};
    }
    const std::vector<Vector2> curve = CalculateCurve(nodeList, smooth, false);
    // Half the offset used for the mesh, so the side lanes run midway between the curve and the
    // road's edges.
    const std::vector<Vector2> outline = GetVertices(curve, width * 0.25f);
    spdlog::info("curve points: {}", curve.size());
    spdlog::info("outline points: {}", outline.size());
    return data::RoadLanes::lanes(curve, outline, num);
}

std::vector<Vector2> CurveMeshBuilder::CalculateCurve(const std::vector<Vector2>& points, int smooth,
                                                      bool curveClose) {
    return data::RoadLanes::calculateCurve(points, smooth, curveClose);
}

std::vector<CurveMeshBuilder::CurveSegment2D>
CurveMeshBuilder::GetSegments(const std::vector<Vector2>& points) {
    return data::RoadLanes::getSegments(points);
}

std::vector<Vector2> CurveMeshBuilder::GetVertices(const std::vector<Vector2>& points, float expands) {
    return data::RoadLanes::getVertices(points, expands);
}

std::vector<Vector2> CurveMeshBuilder::GetVerticesUV(const std::vector<Vector2>& points) const {
    std::vector<Vector2> uv;
    uv.reserve(2 * points.size());
    float total = 0.0f;
    // The full length is needed first, as each u is a share of it.
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += Vector2::Distance(points[i - 1], points[i]);
    }
    float along = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float u = 0.0f;
        if (i > 0) {
            along += Vector2::Distance(points[i - 1], points[i]);
        }
        // A road of no length has nothing to spread the texture over.
        if (total > 0.0f) {
            // The last point takes uvTiling exactly, free of rounding. Spans of length 1 and 3
            // with a tiling of 2 give u = 0, 0.5 and 2.
            u = i + 1 == points.size() ? uvTiling : uvTiling * along / total;
        }
        uv.push_back({u, 1.0f});
        uv.push_back({u, 0.0f});
    }
    return uv;
}

bool CurveMeshBuilder::TryCalculateLinesIntersection(const CurveSegment2D& segment1,
                                                     const CurveSegment2D& segment2, Vector2& intersection,
                                                     float angleLimit) {
    return data::RoadLanes::tryCalculateLinesIntersection(segment1, segment2, intersection, angleLimit);
}

} // namespace flow
