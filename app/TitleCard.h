#pragma once

namespace engine {
class Renderer;
}

namespace app {

// The card shown until the game's own start-up takes over the screen.
void drawTitleCard(engine::Renderer& renderer);

} // namespace app
