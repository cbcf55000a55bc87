/*
 * Checks sprite and texture lookup in an installed bundle folder. The test writes PNGs and a JSON
 * sprite list as bundle entries, installs the folder, then asks the shared resolver for them by
 * path. A path with "#name" selects a rectangle from a sprite list, while a plain image path gives
 * one sprite over the whole image.
 */
#include "library/assets/BundleAssetResolver.h"

#include "engine/io/AtomicFile.h"
#include "engine/render/Sprite.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace library {
namespace {

std::vector<std::uint8_t> pngOf(int w, int h) {
    tests::TempDir scratch;
    engine::Texture2D texture(w, h);
    // Failure shows as a test error and an empty vector, since a fatal ASSERT needs a function
    // returning void.
    EXPECT_TRUE(texture.savePng(scratch.path() / "t.png"));
    return engine::readFileBytes(scratch.path() / "t.png").value_or(std::vector<std::uint8_t>{});
}

TEST(BundleAssetResolverTest, SpritesComeFromSpriteListsOrWholeImages) {
    tests::BundleFolder folder;
    folder.add("image", {{"assets/gamelogic/res/image/uiatlas.png", pngOf(8, 4)},
                         {"assets/gamelogic/res/image/uiatlas.asset",
                          tests::BundleFolder::bytes(R"({"texture": "assets/gamelogic/res/image/uiAtlas.png",
                              "sprites": [{"name": "gold", "rect": [0, 0, 4, 4]}, {"name": "star", "rect": [4, 0, 4, 4]}]})")},
                         {"assets/gamelogic/res/image/texture/ground.png", pngOf(16, 16)}});
    folder.install();
    auto& resolver = BundleAssetResolver::shared();

    // Entry names are lower case, yet the request spells "uiAtlas" and still matches; star is the
    // second rectangle, so its x is 4.
    const auto star = resolver.loadSprite("assets/gamelogic/res/image/uiAtlas.asset#star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name(), "star");
    EXPECT_EQ(star->rect().x, 4.0f);
    const auto ground = resolver.loadSprite("assets/gamelogic/res/image/texture/ground.png");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->rect().width, 16.0f);

    tests::LogCapture log;
    EXPECT_EQ(resolver.loadSprite("assets/gamelogic/res/image/uiAtlas.asset#moon"), nullptr);
    EXPECT_TRUE(log.contains("has no sprite 'moon'"));
    EXPECT_EQ(resolver.loadTexture("assets/gamelogic/res/image/none.png"), nullptr);
    EXPECT_TRUE(log.contains("none.png"));
}

} // namespace
} // namespace library
