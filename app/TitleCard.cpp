#include "app/TitleCard.h"

#include "engine/render/Renderer.h"

namespace app {

void drawTitleCard(engine::Renderer& renderer) {
    const float w = static_cast<float>(renderer.width());
    const float h = static_cast<float>(renderer.height());
    // Five element bands under the title: metal, wood, water, fire, earth.
    const engine::Color elements[] = {{0.85f, 0.85f, 0.8f, 1},
                                      {0.3f, 0.7f, 0.3f, 1},
                                      {0.2f, 0.45f, 0.85f, 1},
                                      {0.9f, 0.3f, 0.2f, 1},
                                      {0.75f, 0.6f, 0.3f, 1}};
    const float band = w / 5.0f;
    for (int i = 0; i < 5; ++i) {
        renderer.fillRect({band * static_cast<float>(i), h * 0.62f, band, h * 0.04f}, elements[i]);
    }
    renderer.drawRect({w * 0.2f, h * 0.2f, w * 0.6f, h * 0.34f}, {0.9f, 0.8f, 0.5f, 1});

    const auto drawCentred = [&](const char* text, float y, int size, engine::Color colour) {
        const engine::Vector2 extent = renderer.measureText(text, size);
        renderer.drawText(text, {(w - extent.x) * 0.5f, y}, size, colour);
    };
    drawCentred("Tallowfen", h * 0.26f, 72, {1, 0.92f, 0.7f, 1});
    drawCentred("五行 · 阴阳", h * 0.42f, 36, {0.9f, 0.9f, 0.9f, 1});
    drawCentred("Esc to quit", h * 0.8f, 22, {0.6f, 0.6f, 0.6f, 1});
}

} // namespace app
