/*
 * Keeps a mesh's vertex data, sub-mesh index lists and bounding box consistent. Vertices go in
 * before triangles, because indices are checked against the vertices present at that moment and
 * the box is then rebuilt from them. Code that replaces the vertices alone must call
 * RecalculateBounds itself.
 */
#include "engine/render/Mesh.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Atomic, so meshes created on different threads still get different ids.
int nextInstanceId() {
    static std::atomic<int> next{1};
    return next++;
}

} // namespace

Mesh::Mesh(std::string name) : meshName(std::move(name)), id(nextInstanceId()) {}

// The id stays as well, so the emptied mesh still counts as the same one.
void Mesh::clear() {
    vertexList.clear();
    uvList.clear();
    colorList.clear();
    normalList.clear();
    subMeshes.assign(1, {});
    box = Bounds();
}

void Mesh::setSubMeshCount(int count) {
    subMeshes.resize(static_cast<std::size_t>(std::max(count, 1)));
}

const std::vector<int>& Mesh::triangles(int subMesh) const {
    // A shared empty list gives the returned reference something lasting to refer to.
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes[static_cast<std::size_t>(subMesh)] : none;
}

void Mesh::setTriangles(std::vector<int> triangles, int subMesh) {
    const int count = static_cast<int>(vertexList.size());
    const bool indicesValid =
        std::all_of(triangles.begin(), triangles.end(), [count](int i) { return i >= 0 && i < count; });
    if (subMesh < 0 || triangles.size() % 3 != 0 || !indicesValid) {
        spdlog::error("{}:{}: mesh \"{}\": triangles of sub-mesh {} rejected ({} indices over {} vertices)",
                      __FILE__, __LINE__, meshName, subMesh, triangles.size(), count);
        // A rejected list leaves the sub-mesh's earlier triangles and the bounds as they were.
        return;
    }
    if (subMesh >= subMeshCount()) {
        setSubMeshCount(subMesh + 1);
    }
    subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    RecalculateBounds();
}

// Indexes the vertices unchecked, relying on the test in setTriangles, so the vertex list must not
// have shrunk since then.
void Mesh::RecalculateNormals() {
    normalList.assign(vertexList.size(), Vector3::zero());
    for (const auto& list : subMeshes) {
        for (std::size_t t = 0; t + 2 < list.size(); t += 3) {
            const Vector3 a = vertexList[list[t]];
            // Unnormalised, so larger triangles weigh more.
            const Vector3 face = Vector3::Cross(vertexList[list[t + 1]] - a, vertexList[list[t + 2]] - a);
            for (std::size_t k = 0; k < 3; ++k) {
                normalList[list[t + k]] += face;
            }
        }
    }
    for (Vector3& n : normalList) {
        n = n.normalized();
    }
}

void Mesh::RecalculateBounds() {
    if (vertexList.empty()) {
        box = Bounds();
        return;
    }
    // Starts from a real vertex, since growing a zero box would pull the origin into the bounds of
    // a mesh far from it.
    box.SetMinMax(vertexList.front(), vertexList.front());
    for (Vector3 v : vertexList) {
        box.Encapsulate(v);
    }
}

} // namespace engine
