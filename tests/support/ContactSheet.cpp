/*
 * Turns drawn frames into labelled overview pictures. A caller reads the world back as pixels,
 * cuts out the parts of interest, and passes the crops on to be laid out in a grid on a second
 * display and saved. Pixels travel as flat row-by-row arrays without their size, so width and
 * height have to be passed along unchanged.
 */
#include "tests/support/ContactSheet.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderSystem.h"
#include "tests/support/SurfacePixels.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tests {

namespace {
constexpr int kLabelHeight = 24;
}

ContactSheet::Pixels ContactSheet::drawWorld(engine::Display& display) {
    engine::Renderer& renderer = display.renderer();
    renderer.clear(engine::Color{0, 0, 0, 1});
    engine::WorldRenderSystem::draw(renderer);
    const int width = display.width();
    const int height = display.height();
    // Sized before the read, so even a failed read returns a full frame's worth of default pixels.
    Pixels pixels(static_cast<std::size_t>(width * height));
    const auto surface = renderer.readPixels();
    EXPECT_TRUE(surface);
    if (surface) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels[static_cast<std::size_t>(y * width + x)] = pixelAt(*surface, x, y);
            }
        }
    }
    return pixels;
}

ContactSheet::Pixels ContactSheet::crop(const Pixels& frame, int frameWidth, int centreX, int centreY,
                                        int width, int height) {
    const int frameHeight = static_cast<int>(frame.size()) / frameWidth;
    // The window slides back inside the frame instead of shrinking: a 200-wide crop centred at x =
    // 50 would start at -50 and starts at 0. The crop must not be larger than the frame, or the
    // clamp's bounds would cross.
    const int left = std::clamp(centreX - width / 2, 0, frameWidth - width);
    const int top = std::clamp(centreY - height / 2, 0, frameHeight - height);
    Pixels out(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        std::copy_n(frame.begin() + (top + y) * frameWidth + left, width, out.begin() + y * width);
    }
    return out;
}

void ContactSheet::write(const std::vector<Thumbnail>& thumbnails, int width, int height, int columns,
                         const std::filesystem::path& file) {
    const int cellWidth = width / 2;
    const int cellHeight = height / 2 + kLabelHeight;
    // Rounds up so that a part-filled last row gets its space: 7 thumbnails in 3 columns need (7 +
    // 2) / 3 = 3 rows. `columns` must be above zero.
    const int rows = (static_cast<int>(thumbnails.size()) + columns - 1) / columns;
    const auto sheet = openTestDisplay(cellWidth * columns, cellHeight * rows);
    ASSERT_NE(sheet, nullptr);
    engine::Renderer& renderer = sheet->renderer();
    renderer.clear(engine::Color{0.12f, 0.12f, 0.14f, 1});
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        // Worked out in whole numbers before the cast: in 3 columns, thumbnail 4 lands in column
        // 1, row 1.
        const float x = static_cast<float>(static_cast<int>(i) % columns * cellWidth);
        const float y = static_cast<float>(static_cast<int>(i) / columns * cellHeight);
        // Only a bare pointer is handed over, so each thumbnail must really hold `width` x
        // `height` pixels.
        const auto texture =
            engine::Texture::fromPixels(renderer, width, height, thumbnails[i].pixels.data());
        ASSERT_NE(texture, nullptr);
        // One pixel is left free on each side, which puts a thin line of background between
        // neighbours; the label goes in the strip below.
        renderer.drawTexture(*texture, engine::Rect(x + 1, y + 1, cellWidth - 2.0f, height / 2 - 2.0f));
        renderer.drawText(thumbnails[i].label, {x + 6, y + height / 2.0f + 3}, 15,
                          engine::Color{0.95f, 0.95f, 0.9f, 1});
    }
    EXPECT_TRUE(sheet->saveScreenshot(file)) << file;
}

} // namespace tests
