#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

#include <string>
#include <vector>

namespace engine {

// Triangles over shared vertices, with optional texture coordinates (v up: 0 is the bottom of
// the image), vertex colours and normals, split into sub-meshes that each take one material of
// the renderer. Road ribbons, flip-book frames and picking shapes are meshes; several renderers
// and colliders may share one.
class Mesh final {
public:
    explicit Mesh(std::string name = {});

    const std::string& name() const { return meshName; }
    void setName(std::string name) { meshName = std::move(name); }
    // Unique among the meshes of a run, so a cache can tell a different mesh from an edited one.
    int instanceId() const { return id; }

    // Empties every list and leaves one empty sub-mesh; the name stays.
    void clear();

    const std::vector<Vector3>& vertices() const { return vertexList; }
    void setVertices(std::vector<Vector3> vertices) { vertexList = std::move(vertices); }
    // One per vertex when set; otherwise drawn as (0, 0).
    const std::vector<Vector2>& uv() const { return uvList; }
    void setUVs(std::vector<Vector2> uv) { uvList = std::move(uv); }
    // One per vertex when set; otherwise white.
    const std::vector<Color>& colors() const { return colorList; }
    void setColors(std::vector<Color> colors) { colorList = std::move(colors); }
    const std::vector<Vector3>& normals() const { return normalList; }
    void setNormals(std::vector<Vector3> normals) { normalList = std::move(normals); }

    int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // Grows with empty sub-meshes or drops the last ones; at least one remains.
    void setSubMeshCount(int count);
    // Empty for a sub-mesh that does not exist.
    const std::vector<int>& triangles(int subMesh = 0) const;
    // Three vertex indices per triangle. Rejected (logged) unless the count is a multiple of 3
    // and every index names a vertex; the sub-mesh list grows to reach `subMesh`. The bounds
    // are recalculated, as the vertices they cover are now known.
    void setTriangles(std::vector<int> triangles, int subMesh = 0);

    // Each vertex gets the normalised sum of the normals of the triangles using it, weighted by
    // their area; the normal of a triangle (a, b, c) is Cross(b - a, c - a).
    void RecalculateNormals();
    // The box around every vertex (zero without vertices).
    void RecalculateBounds();
    const Bounds& bounds() const { return box; }

private:
    std::string meshName;
    int id;
    std::vector<Vector3> vertexList;
    std::vector<Vector2> uvList;
    std::vector<Color> colorList;
    std::vector<Vector3> normalList;
    std::vector<std::vector<int>> subMeshes{1};
    Bounds box;
};

} // namespace engine
