/*
 * Collects vertices and index triples, then hands them to the renderer in one call. addVertex
 * returns the index that addTriangle takes, so vertices are added before the triangles that use
 * them.
 */
#include "engine/ui/UIMesh.h"

#include "engine/render/RenderVertex.h"
#include "engine/render/Renderer.h"

namespace engine {

int UIMesh::addVertex(Vector2 position, Color color, Vector2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
}

void UIMesh::addTriangle(int a, int b, int c) {
    indices.insert(indices.end(), {a, b, c});
}

void UIMesh::addQuad(const RectGeometry& geometry, const Rect& area, const Rect& uv, Color color) {
    // Area runs up while v runs down, so the bottom corners take uv.yMax: with a full 0..1 uv,
    // bottom left gets (0, 1). Both triangles share the bl-tr diagonal.
    const int bl = addVertex(geometry.screenAt({area.xMin(), area.yMin()}), color, {uv.xMin(), uv.yMax()});
    const int tl = addVertex(geometry.screenAt({area.xMin(), area.yMax()}), color, {uv.xMin(), uv.yMin()});
    const int tr = addVertex(geometry.screenAt({area.xMax(), area.yMax()}), color, {uv.xMax(), uv.yMin()});
    const int br = addVertex(geometry.screenAt({area.xMax(), area.yMin()}), color, {uv.xMax(), uv.yMax()});
    addTriangle(bl, tl, tr);
    addTriangle(bl, tr, br);
}

void UIMesh::draw(Renderer& renderer, const Texture* texture) const {
    // Vertices without triangles draw nothing.
    if (indices.empty()) {
        return;
    }
    std::vector<RenderVertex> out;
    out.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        out.push_back({v.position, Color32(v.color), v.uv});
    }
    // The vertices carry the tint of shared text and sprite textures here.
    renderer.drawGeometry(texture, out, indices);
}

} // namespace engine
