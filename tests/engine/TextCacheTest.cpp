/*
 * Checks which rasterised lines a text cache keeps: least recently used lines go first, and text,
 * size and direction together form the key. The tests insert distinct textures and compare
 * pointers on lookup, so what the textures look like plays no part. A lookup is itself a use and
 * changes which line is evicted next.
 */
#include "engine/render/TextCache.h"

#include "engine/platform/Display.h"
#include "engine/render/Texture.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Textures are made through a renderer, so even these tests need a display, however small.
        display = tests::openTestDisplay(8, 8);
        ASSERT_NE(display, nullptr);
    }

    std::shared_ptr<Texture> texture() {
        // The pixel's colour does not matter; every call gives a separate texture that a test can
        // recognise by its address.
        const Color32 pixel;
        return Texture::fromPixels(display->renderer(), 1, 1, &pixel);
    }

    // The texture cached for the line, or null.
    static std::shared_ptr<Texture> textureOf(TextCache& cache, std::string_view text, int pixelSize,
                                              TextDirection direction = TextDirection::Auto) {
        // The texture is copied out as a shared pointer, so callers do not hold on to the cache's
        // own entry.
        const TextRaster* raster = cache.find(text, pixelSize, direction);
        return raster != nullptr ? raster->texture : nullptr;
    }
    static void insert(TextCache& cache, std::string_view text, int pixelSize,
                       std::shared_ptr<Texture> texture, TextDirection direction = TextDirection::Auto) {
        cache.insert(text, pixelSize, direction, {std::move(texture), 0});
    }

    std::unique_ptr<Display> display;
};

TEST_F(TextCacheTest, EvictsTheLeastRecentlyUsedLineWhenFull) {
    TextCache cache(2);
    const auto gold = texture();
    const auto wave = texture();
    insert(cache, "Gold", 20, gold);
    insert(cache, "Wave", 20, wave);
    // Without this lookup "Gold" would be the oldest line and the one dropped when "Lives"
    // arrives.
    EXPECT_EQ(textureOf(cache, "Gold", 20), gold); // now the most recent
    insert(cache, "Lives", 20, texture());
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(textureOf(cache, "Wave", 20), nullptr);
    EXPECT_EQ(textureOf(cache, "Gold", 20), gold);
    EXPECT_NE(textureOf(cache, "Lives", 20), nullptr);
}

TEST_F(TextCacheTest, SizeAndDirectionArePartOfTheKeyAndReinsertingReplaces) {
    TextCache cache(4);
    const auto small = texture();
    const auto large = texture();
    const auto rightToLeft = texture();
    insert(cache, "Gold", 20, small);
    insert(cache, "Gold", 40, large);
    insert(cache, "Gold", 20, rightToLeft, TextDirection::RightToLeft);
    EXPECT_EQ(textureOf(cache, "Gold", 20), small);
    EXPECT_EQ(textureOf(cache, "Gold", 40), large);
    EXPECT_EQ(textureOf(cache, "Gold", 20, TextDirection::RightToLeft), rightToLeft);
    const auto replacement = texture();
    insert(cache, "Gold", 20, replacement);
    // Four inserts but three keys: the last one replaced the left "Gold" at 20 instead of adding a
    // line. With room for four, nothing was evicted.
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(textureOf(cache, "Gold", 20), replacement);
}

} // namespace
} // namespace engine
