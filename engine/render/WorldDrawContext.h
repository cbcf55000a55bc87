#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/RectQuad.h"
#include "engine/render/RenderVertex.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Renderer;
class Texture;
class Texture2D;

// What a world renderer draws through during one frame: the renderer and the main camera's
// view. Lives for one WorldRenderSystem::draw call.
class WorldDrawContext final {
public:
    WorldDrawContext(Renderer& renderer, const ViewProjection& view) : target(renderer), camera(view) {}

    Renderer& renderer() const { return target; }
    const ViewProjection& view() const { return camera; }
    Vector2 toScreen(Vector3 world) const;
    // The GPU copy of `texture` for this frame's renderer; null for a null texture or a failed upload.
    std::shared_ptr<Texture> gpu(const Texture2D* texture) const;

    // Triangles already in screen pixels. Texture coordinates outside 0..1 tile a repeating
    // texture and clamp any other.
    void drawTriangles(const Texture* texture, bool repeat, std::span<const RenderVertex> vertices,
                       std::span<const int> indices);
    // A quad from world corners and their texture coordinates, both in the order top-left,
    // top-right, bottom-right, bottom-left; untextured when `texture` is null. `steadyColor`
    // says the colour stays from frame to frame (see Renderer::drawTextureFlipped).
    void drawQuad(const Texture* texture, const std::array<Vector3, 4>& corners,
                  const std::array<Vector2, 4>& uvs, Color color, bool steadyColor = false);

private:
    // Draws a textured quad that is a turned rectangle on the screen; false for any other.
    bool drawTurned(const Texture& texture, const std::array<Vector2, 4>& screen,
                    const std::array<Vector2, 4>& uvs, Color color);

    Renderer& target;
    ViewProjection camera;
    std::vector<RenderVertex> tiledVertices;
    std::vector<int> tiledIndices;
    std::vector<RectQuad> tiles;
};

} // namespace engine
