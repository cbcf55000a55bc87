/*
 * Keeps a copy of the mesh's vertices and turns it into coloured UI vertices, optionally stretched
 * to the rect. SetVerticesDirty refreshes these buffers, copying the mesh only when needed, and
 * populateMesh hands them to each draw. Subclasses supply the mesh through meshRef and may replace
 * the texture through mainTexture.
 */
#include "library/widgets/SuvUIMeshGraphic.h"

#include "engine/ui/RectTransform.h"

namespace library {
namespace {

// `value` of the bounds [min, min + 2 * extent] placed across a rect side [start, start + length];
// a flat mesh sits on the side's middle.
float fit(float value, float min, float extent, float start, float length) {
    if (!(extent > 0)) {
        return start + length / 2;
    }
    // For min -1, extent 1, start -50 and length 100, the value 0.5 lands on 100 / 2 * 1.5 - 50 =
    // 25.
    return length / (2 * extent) * (value - min) + start;
}

} // namespace

void SuvUIMeshGraphic::setUseRectDimension(bool value) {
    if (value != m_UseRectDimension) {
        m_UseRectDimension = value;
        // populateMesh watches just the colour and the rect, so a change of mode has to refresh
        // the buffers itself.
        SetVerticesDirty();
    }
}

std::shared_ptr<engine::Texture2D> SuvUIMeshGraphic::mainTexture() const {
    return materialTexture();
}

std::shared_ptr<engine::Texture2D> SuvUIMeshGraphic::materialTexture() const {
    return material ? material->mainTexture : nullptr;
}

void SuvUIMeshGraphic::SetVerticesDirty() {
    const auto mesh = meshRef();
    if (!mesh) {
        // Emptying the vertices also forces a rebuild once a mesh is back, even if it is the same
        // one.
        uiVertexBuff.clear();
        meshTriBuff.clear();
        return;
    }
    // A colour or rect change reuses the copied mesh. A rebuild must be followed by updateBuffers,
    // as it leaves raw positions and a clear colour.
    if (uiVertexBuff.empty() || assignedMeshId != mesh->instanceId()) {
        rebuildBuffers(*mesh);
    }
    updateBuffers(*mesh);
}

void SuvUIMeshGraphic::SetNativeSize() {
    const auto mesh = meshRef();
    if (!mesh) {
        return;
    }
    engine::RectTransform& rect = engine::requireRectTransform(gameObject());
    // With both anchors on one point, the size delta set below is the rect's whole size.
    rect.setAnchorMax(rect.anchorMin());
    const engine::Vector3 size = mesh->bounds().size();
    rect.setSizeDelta({size.x, size.y});
}

void SuvUIMeshGraphic::populateMesh(UIVertexStream& stream) {
    // The colour and the rect are plain fields, so changes are noticed here, before drawing.
    if (color != syncedColor || engine::requireRectTransform(gameObject()).rect() != syncedRect) {
        SetVerticesDirty();
    }
    stream.vertices = uiVertexBuff;
    stream.triangles = meshTriBuff;
}

void SuvUIMeshGraphic::draw(engine::Renderer& renderer, const engine::RectGeometry& geometry, float alpha) {
    UIVertexStream stream;
    populateMesh(stream);
    const auto texture = mainTexture();
    stream.draw(renderer, geometry, *this, alpha, texture.get());
}

void SuvUIMeshGraphic::rebuildBuffers(const engine::Mesh& mesh) {
    uiVertexBuff.clear();
    meshVertexBuff = mesh.vertices();
    // Triangles come from submesh 0 alone, though every vertex is copied.
    meshTriBuff = mesh.triangles(0);
    const auto& uv = mesh.uv();
    for (std::size_t i = 0; i < meshVertexBuff.size(); ++i) {
        uiVertexBuff.push_back(
            {meshVertexBuff[i], engine::Color32(0, 0, 0, 0), i < uv.size() ? uv[i] : engine::Vector2()});
    }
    assignedMeshId = mesh.instanceId();
}

void SuvUIMeshGraphic::updateBuffers(const engine::Mesh& mesh) {
    const engine::Rect rect = engine::requireRectTransform(gameObject()).rect();
    // Records what the buffers were built for, so that populateMesh refreshes them again only
    // after a change.
    syncedColor = color;
    syncedRect = rect;
    const engine::Vector3 min = mesh.bounds().min();
    const engine::Vector3 extents = mesh.bounds().extents;
    const engine::Color32 colour(color);
    for (std::size_t i = 0; i < uiVertexBuff.size(); ++i) {
        // Read from the untouched copy, not from uiVertexBuff, or each refresh would stretch the
        // already stretched positions.
        const engine::Vector3 v = meshVertexBuff[i];
        uiVertexBuff[i].position = m_UseRectDimension
                                       ? engine::Vector3(fit(v.x, min.x, extents.x, rect.x, rect.width),
                                                         fit(v.y, min.y, extents.y, rect.y, rect.height), v.z)
                                       : v;
        uiVertexBuff[i].color = colour;
    }
}

} // namespace library
