#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "library/widgets/UIVertexStream.h"

#include <memory>
#include <vector>

namespace library {

// Base of the UI graphics that draw a 2D mesh, by default stretched so the mesh's bounds fill
// the rect. The vertex buffers are built once per mesh and only updated (positions, colours)
// when the colour or the rect changes.
class SuvUIMeshGraphic : public engine::Graphic {
public:
    // Its main texture is drawn when the graphic has none of its own.
    std::shared_ptr<engine::Material> material;

    bool useRectDimension() const { return m_UseRectDimension; }
    void setUseRectDimension(bool value);
    // The mesh to draw, or null.
    virtual std::shared_ptr<engine::Mesh> meshRef() const = 0;
    // Null draws plain colours.
    virtual std::shared_ptr<engine::Texture2D> mainTexture() const;

    // Rebuilds the buffers for a new mesh, else updates them; empties them without a mesh. The
    // colour and the rect are followed by themselves; call this after editing the mesh in place.
    void SetVerticesDirty();
    // Anchors collapsed to their minimum and the rect sized to the mesh's bounds.
    void SetNativeSize();
    // The buffers as drawn now, after following any change of colour or rect.
    void populateMesh(UIVertexStream& stream);
    void draw(engine::Renderer& renderer, const engine::RectGeometry& geometry, float alpha) override;

protected:
    std::shared_ptr<engine::Texture2D> materialTexture() const;

private:
    void rebuildBuffers(const engine::Mesh& mesh);
    void updateBuffers(const engine::Mesh& mesh);

    bool m_UseRectDimension = true;
    std::vector<engine::Vector3> meshVertexBuff;
    std::vector<int> meshTriBuff;
    std::vector<UIVertex> uiVertexBuff;
    int assignedMeshId = -1;
    // What the buffers were last updated for.
    engine::Color syncedColor;
    engine::Rect syncedRect;
};

} // namespace library
