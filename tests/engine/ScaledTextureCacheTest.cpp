/*
 * Tests scaled copies of a tiny two-colour texture at two levels. The first test asks the cache
 * directly and compares the returned pointers to tell a reused copy from a new one. The second
 * draws through the renderer and reads the frame back, to check that scaling and mirroring put the
 * colours on the right sides.
 */
#include "engine/render/ScaledTextureCache.h"

#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/support/SurfacePixels.h"
#include "tests/support/TestDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A 2 x 1 texture: red on the left, blue on the right.
std::shared_ptr<Texture> redBlue(Renderer& renderer) {
    const std::vector<Color32> pixels{{255, 0, 0, 255}, {0, 0, 255, 255}};
    return Texture::fromPixels(renderer, 2, 1, pixels.data());
}

TEST(ScaledTextureCacheTest, CopiesAreMadeOncePerSizeAndFlip) {
    auto display = tests::openTestDisplay(64, 64);
    Renderer& renderer = display->renderer();
    const auto texture = redBlue(renderer);
    ScaledTextureCache cache(2, renderer.textureFormat());
    const SDL_Rect all{0, 0, 2, 1};
    SDL_Texture* big = cache.get(renderer.native(), *texture, all, 20, 10, SDL_FLIP_NONE);
    ASSERT_NE(big, nullptr);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(big, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 10);
    // The same size and flip must give back the very same texture; a different flip gets its own
    // copy, and a zero width yields null.
    EXPECT_EQ(cache.get(renderer.native(), *texture, all, 20, 10, SDL_FLIP_NONE), big);
    EXPECT_NE(cache.get(renderer.native(), *texture, all, 20, 10, SDL_FLIP_HORIZONTAL), big);
    EXPECT_EQ(cache.get(renderer.native(), *texture, all, 0, 10, SDL_FLIP_NONE), nullptr);
}

TEST(ScaledTextureCacheTest, ScaledAndMirroredDrawsKeepTheirPixels) {
    auto display = tests::openTestDisplay(64, 64);
    Renderer& renderer = display->renderer();
    const auto texture = redBlue(renderer);
    renderer.clear(Color::black());
    renderer.drawTexture(*texture, {0, 0, 40, 20});
    renderer.drawTextureFlipped(*texture, {0, 30, 40, 20}, {0, 0, 2, 1}, Color::white(), true, false);
    const auto frame = renderer.readPixels();
    ASSERT_NE(frame, nullptr);
    // Each source pixel covers 20 screen pixels, with centres at x 10 and 30. Sampling at 5 and 35
    // stays outside the band between them, where filtering could blend red and blue.
    EXPECT_EQ(tests::pixelAt(*frame, 5, 10).r, 255);
    EXPECT_EQ(tests::pixelAt(*frame, 35, 10).b, 255);
    EXPECT_EQ(tests::pixelAt(*frame, 5, 40).b, 255) << "mirrored: blue on the left";
    EXPECT_EQ(tests::pixelAt(*frame, 35, 40).r, 255);
}

} // namespace
} // namespace engine
