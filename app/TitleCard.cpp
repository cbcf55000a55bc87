/*
 * Paints the whole card anew on each call and keeps nothing between calls, so the status text
 * follows start-up as it moves on. Positions are fractions of the renderer's size, while text
 * sizes and the line step are fixed. The wrapped detail moves y down as it is drawn, and the quit
 * hint is placed from where y ends.
 */
#include "app/TitleCard.h"

#include "app/StartupStatus.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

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
    // At a width of 1280 each band is 256 wide, and band 2 starts at 512.
    const float band = w / 5.0f;
    for (int i = 0; i < 5; ++i) {
        renderer.fillRect({band * static_cast<float>(i), h * 0.62f, band, h * 0.04f}, elements[i]);
    }
    renderer.drawRect({w * 0.2f, h * 0.2f, w * 0.6f, h * 0.34f}, {0.9f, 0.8f, 0.5f, 1});

    const auto drawCentred = [&](const std::string& text, float y, int size, engine::Color colour) {
        const engine::Vector2 extent = renderer.measureText(text, size);
        renderer.drawText(text, {(w - extent.x) * 0.5f, y}, size, colour);
    };
    drawCentred("Tallowfen", h * 0.26f, 72, {1, 0.92f, 0.7f, 1});
    drawCentred("五行 · 阴阳", h * 0.42f, 36, {0.9f, 0.9f, 0.9f, 1});
    const StartupStatus status = startupStatus();
    drawCentred(status.headline, h * 0.72f, 24, {0.8f, 0.8f, 0.75f, 1});
    // The reason or what is awaited, word-wrapped to the window.
    const engine::Color detailColour =
        status.failed ? engine::Color{0.9f, 0.5f, 0.45f, 1} : engine::Color{0.65f, 0.65f, 0.6f, 1};
    std::string line;
    float y = h * 0.77f;
    const auto flush = [&] {
        drawCentred(line, y, 16, detailColour);
        y += 22;
        line.clear();
    };
    std::string word;
    // The added space ends the last word, which would otherwise never reach a line. Splitting on
    // the space byte alone keeps multi-byte UTF-8 characters whole.
    for (const char c : status.detail + " ") {
        if (c != ' ') {
            word += c;
            continue;
        }
        const std::string candidate = line.empty() ? word : line + " " + word;
        // A word wider than the limit is not broken: on an empty line it is taken as it is.
        if (!line.empty() && renderer.measureText(candidate, 16).x > w * 0.9f) {
            flush();
            line = word;
        } else {
            line = candidate;
        }
        word.clear();
    }
    if (!line.empty()) {
        flush();
    }
    if (!status.failed) {
        // At a height of 720 the hint sits at 619.2. Three detail lines end at 554.4 + 66 = 620.4,
        // which pushes it down to 628.4.
        drawCentred("Esc to quit", std::max(y + 8, h * 0.86f), 22, {0.6f, 0.6f, 0.6f, 1});
    }
}

} // namespace app
