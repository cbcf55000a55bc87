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
        display = tests::openTestDisplay(8, 8);
        ASSERT_NE(display, nullptr);
    }

    std::shared_ptr<Texture> texture() {
        const Color32 pixel;
        return Texture::fromPixels(display->renderer(), 1, 1, &pixel);
    }

    std::unique_ptr<Display> display;
};

TEST_F(TextCacheTest, EvictsTheLeastRecentlyUsedLineWhenFull) {
    TextCache cache(2);
    const auto gold = texture();
    const auto wave = texture();
    cache.insert("Gold", 20, gold);
    cache.insert("Wave", 20, wave);
    EXPECT_EQ(cache.find("Gold", 20), gold); // now the most recent
    cache.insert("Lives", 20, texture());
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find("Wave", 20), nullptr);
    EXPECT_EQ(cache.find("Gold", 20), gold);
    EXPECT_NE(cache.find("Lives", 20), nullptr);
}

TEST_F(TextCacheTest, SizeIsPartOfTheKeyAndReinsertingReplaces) {
    TextCache cache(4);
    const auto small = texture();
    const auto large = texture();
    cache.insert("Gold", 20, small);
    cache.insert("Gold", 40, large);
    EXPECT_EQ(cache.find("Gold", 20), small);
    EXPECT_EQ(cache.find("Gold", 40), large);
    const auto replacement = texture();
    cache.insert("Gold", 20, replacement);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find("Gold", 20), replacement);
}

} // namespace
} // namespace engine
