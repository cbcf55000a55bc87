#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "library/widgets/UIVertexStream.h"

#include <memory>

namespace library {

// Draws a mesh inside the UI, rotated, offset and scaled to its rect: the mesh's x and z are
// scaled by the rect's width and y by its height, each times the canvas's reference pixels per
// unit. Objects carry it as the content sets them up.
class MeshImage final : public engine::Graphic {
public:
    // Added to every vertex after the rotation, in hundredths of a mesh unit.
    engine::Vector3 Postion;
    // Euler angles in degrees.
    engine::Vector3 Rotation;
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<engine::Mesh> mesh;

    std::shared_ptr<engine::Texture2D> mainTexture() const { return texture; }
    // The mesh as drawn now; empty without a mesh, so removing the mesh shows nothing.
    void populateMesh(UIVertexStream& stream) const;
    void draw(engine::Renderer& renderer, const engine::RectGeometry& geometry, float alpha) override;
};

} // namespace library
