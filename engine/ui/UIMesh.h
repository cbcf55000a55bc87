#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectGeometry.h"

#include <vector>

namespace engine {

class Renderer;
class Texture;

// Triangles in window pixels with colours and texture coordinates, as the UI graphics build them
// each frame; drawn in one call, so rotated and partly filled images cost the same as plain ones.
class UIMesh final {
public:
    struct Vertex {
        Vector2 position; // window pixels
        Color color;
        Vector2 uv; // 0..1 across the texture, v down
    };

    int addVertex(Vector2 position, Color color, Vector2 uv);
    void addTriangle(int a, int b, int c);
    // `area` is a part of the rect in 0..1 (v up) and `uv` the texture region it shows (v down).
    void addQuad(const RectGeometry& geometry, const Rect& area, const Rect& uv, Color color);

    bool empty() const { return indices.empty(); }
    const std::vector<Vertex>& vertexList() const { return vertices; }
    // Untextured (flat colour) when `texture` is null.
    void draw(Renderer& renderer, const Texture* texture) const;

private:
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

} // namespace engine
