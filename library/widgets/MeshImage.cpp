/*
 * Builds the vertex stream anew for each draw, so changed fields show without any dirty call. Each
 * vertex is rotated, offset and then scaled to the rect.
 */
#include "library/widgets/MeshImage.h"

#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace library {

void MeshImage::populateMesh(UIVertexStream& stream) const {
    stream.clear();
    if (!mesh) {
        return;
    }
    const engine::Rect r = engine::requireRectTransform(gameObject()).rect();
    const engine::Canvas* root = canvas();
    const float k = root != nullptr ? root->referencePixelsPerUnit : 100.0f;
    // z follows the width, as the mesh turns in the rect's plane.
    const engine::Vector3 scale(r.width * k, r.height * k, r.width * k);
    const engine::Quaternion rotation = engine::Quaternion::Euler(Rotation);
    const engine::Color32 colour(color);
    const auto& positions = mesh->vertices();
    const auto& uv = mesh->uv();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // The offset is added before scaling, so it grows with the rect: Postion.x 50 is 0.5 mesh
        // units, which a width of 200 and k of 100 turn into 10000.
        const engine::Vector3 p = rotation * positions[i] + Postion / 100.0f;
        stream.vertices.push_back(
            {engine::Vector3::Scale(p, scale), colour, i < uv.size() ? uv[i] : engine::Vector2()});
    }
    // The submeshes index the one shared vertex list, so their triangles are joined without
    // shifting any index.
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
        const auto& triangles = mesh->triangles(sub);
        stream.triangles.insert(stream.triangles.end(), triangles.begin(), triangles.end());
    }
}

void MeshImage::draw(engine::Renderer& renderer, const engine::RectGeometry& geometry, float alpha) {
    UIVertexStream stream;
    populateMesh(stream);
    stream.draw(renderer, geometry, *this, alpha, texture.get());
}

} // namespace library
