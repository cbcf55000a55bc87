#pragma once

namespace engine {

class Renderer;

// Draws the world of the current scene through Camera::main(), before any screen is drawn
// over it. The main loop calls it once per frame right after clearing.
class WorldRenderSystem final {
public:
    // Also gives the camera the renderer's size as its screen size, so picking between frames
    // matches what was drawn. Draws nothing without a camera.
    static void draw(Renderer& renderer);
};

} // namespace engine
