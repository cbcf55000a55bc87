/*
 * Builds an atlas from four named rects on a 64 x 32 texture, one repeating a name and one out of
 * bounds, then checks lookup by name, the sprites kept and the logged message.
 */
#include "engine/render/SpriteAtlas.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteAtlasTest, NamesFindTheFirstSpriteAndBadRectsAreSkipped) {
    tests::LogCapture log;
    auto texture = std::make_shared<Texture2D>(64, 32, "towers");
    const SpriteAtlas atlas("towerAtlas", texture,
                            {{"10001", Rect(0, 0, 32, 32)},
                             {"10002", Rect(32, 0, 32, 32), {0.5f, 1.0f}},
                             {"10001", Rect(32, 0, 16, 16)},
                             {"10003", Rect(48, 16, 32, 32)}});
    // "10003" would reach x 80 and y 48, past the texture, so it is dropped. The second "10001" is
    // kept in the list although lookup by name returns the first.
    ASSERT_EQ(atlas.sprites().size(), 3u);
    EXPECT_EQ(atlas.getSprite("10001")->rect(), Rect(0, 0, 32, 32)) << "the first of two with one name";
    EXPECT_EQ(atlas.getSprite("10002")->pivot(), Vector2(0.5f, 1.0f));
    EXPECT_EQ(atlas.getSprite("10002")->texture(), texture);
    EXPECT_EQ(atlas.getSprite("10003"), nullptr);
    // A prefix of a name is no match.
    EXPECT_EQ(atlas.getSprite("1000"), nullptr);
    EXPECT_TRUE(log.contains("\"10003\""));
}

} // namespace
} // namespace engine
