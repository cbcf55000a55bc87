/*
 * Projects a mesh's vertices to the screen and draws it one sub-mesh at a time, each with its own
 * material. The mesh is looked up through the object's MeshFilter on each call, so a swapped mesh
 * shows up in the next draw, sorting point and radius without any notice to this component.
 * Without a mesh there is nothing to draw and the radius is zero.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldDrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

const std::shared_ptr<Material>& MeshRenderer::material() {
    // The copy is current only while it still sits in the first slot. Once another material is put
    // there, the next call copies that one and edits made to the earlier copy no longer show.
    // Textures are shared with the source material, as only their pointers are copied.
    if (!ownCopy || sharedMaterial() != ownCopy) {
        const auto shared = sharedMaterial();
        ownCopy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        if (sharedMaterials.empty()) {
            sharedMaterials.push_back(ownCopy);
        } else {
            sharedMaterials.front() = ownCopy;
        }
    }
    return ownCopy;
}

Vector3 MeshRenderer::sortingPoint() const {
    const auto filter = getComponent<MeshFilter>();
    return filter && filter->mesh ? transform().TransformPoint(filter->mesh->bounds().center)
                                  : transform().position();
}

float MeshRenderer::boundingRadius() const {
    const auto filter = getComponent<MeshFilter>();
    if (!filter || !filter->mesh) {
        return 0.0f;
    }
    const Vector3 scale = transform().lossyScale();
    // The largest axis scale covers a mesh stretched unevenly, and the absolute value one that is
    // mirrored. Extents (3, 4, 0) at scale (1, 2, 1) give 5 * 2 = 10.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return filter->mesh->bounds().extents.magnitude() * largest;
}

void MeshRenderer::draw(WorldDrawContext& context) {
    const auto filter = getComponent<MeshFilter>();
    if (!filter || !filter->mesh) {
        return;
    }
    const Mesh& mesh = *filter->mesh;
    const auto& vertices = mesh.vertices();
    // A list whose length differs from the vertex count is ignored, which also keeps the indexing
    // below in range.
    const bool hasUv = mesh.uv().size() == vertices.size();
    const bool hasColors = mesh.colors().size() == vertices.size();
    std::vector<Vector2> screen(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        screen[i] = context.toScreen(transform().TransformPoint(vertices[i]));
    }
    static const Material plain;
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const auto& triangles = mesh.triangles(sub);
        if (triangles.empty()) {
            continue;
        }
        // With two materials, sub-meshes 0, 1 and 2 take materials 0, 1 and 1.
        const Material& m = sharedMaterials.empty()
                                ? plain
                                : *sharedMaterials[std::min<std::size_t>(sub, sharedMaterials.size() - 1)];
        const Color tint = baseColorOverride.value_or(m.color);
        const auto texture = context.gpu(m.mainTexture.get());
        // Refilled for each sub-mesh, as tint and texture placement differ by material. It spans
        // all the vertices because the triangles index the whole list.
        scratch.resize(vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vector2 uv = hasUv ? mesh.uv()[i] : Vector2::zero();
            // Placement comes before the flip, since scale and offset are meant for v up: v 0.25
            // with offset 0.5 becomes 0.75, then row 0.25.
            const Vector2 placed(uv.x * m.mainTextureScale.x + m.mainTextureOffset.x,
                                 uv.y * m.mainTextureScale.y + m.mainTextureOffset.y);
            // Mesh coordinates have v up; the renderer's rows run down.
            scratch[i] = {screen[i], Color32(hasColors ? mesh.colors()[i] * tint : tint),
                          Vector2(placed.x, 1.0f - placed.y)};
        }
        const bool repeat = m.mainTexture && m.mainTexture->wrapMode == TextureWrapMode::Repeat;
        context.drawTriangles(texture.get(), repeat, scratch, triangles);
    }
}

} // namespace engine
