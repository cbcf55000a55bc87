/*
 * Converts a graphic's stored vertices and triangles into a UIMesh and draws it. The stream itself
 * is left unchanged, so it can be drawn again until its owner clears or refills it.
 */
#include "library/widgets/UIVertexStream.h"

#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/UIMesh.h"

namespace library {

void UIVertexStream::clear() {
    vertices.clear();
    triangles.clear();
}

void UIVertexStream::draw(engine::Renderer& renderer, const engine::RectGeometry& geometry,
                          const engine::Graphic& graphic, float alpha,
                          const engine::Texture2D* texture) const {
    const engine::Color& s = graphic.stateTint;
    // The group alpha scales only the opacity; the tint's red, green and blue stay as they are.
    const engine::Color tint(s.r, s.g, s.b, s.a * alpha);
    engine::UIMesh mesh;
    for (const UIVertex& v : vertices) {
        // The UI draws textures with v down.
        mesh.addVertex(geometry.toScreen.apply({v.position.x, v.position.y}), engine::Color(v.color) * tint,
                       {v.uv.x, 1 - v.uv.y});
    }
    const int count = static_cast<int>(vertices.size());
    const auto valid = [count](int index) {
        return index >= 0 && index < count;
    };
    // Leftover indices that make no full triangle are ignored: 7 indices give two triangles.
    // Adding to i, not subtracting from the unsigned size, keeps an empty list from wrapping
    // round.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (valid(triangles[i]) && valid(triangles[i + 1]) && valid(triangles[i + 2])) {
            mesh.addTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
        }
    }
    const auto gpu = texture != nullptr ? texture->gpuTexture(renderer) : nullptr;
    mesh.draw(renderer, gpu.get());
}

} // namespace library
