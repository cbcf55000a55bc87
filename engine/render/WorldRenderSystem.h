#pragma once

#include <cstddef>

namespace engine {

class Renderer;
class RenderComponent;

// Draws the world of the current scene through Camera::main(), before any screen is drawn
// over it. The main loop calls it once per frame right after clearing. It keeps its list of
// renderers between frames: frames are alike, so last frame's order is nearly this one's.
class WorldRenderSystem final {
public:
    struct Stats {
        std::size_t drawn = 0;
        std::size_t culled = 0; // live renderers left out as wholly outside the view
    };

    // Also gives the camera the renderer's size as its screen size, so picking between frames
    // matches what was drawn. Draws nothing without a camera.
    static void draw(Renderer& renderer);
    // What the last draw did.
    static Stats lastFrame();

private:
    friend class RenderComponent;
    // Called as a listed renderer goes, so the list never holds it.
    static void forget(RenderComponent& renderer);
};

} // namespace engine
