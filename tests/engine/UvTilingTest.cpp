/*
 * Checks how a textured rectangle whose coordinates run past one tile is cut into pieces that each
 * stay within a single tile. tileRect fills a vector of quads and returns false when it will not
 * cut.
 */
#include "engine/render/UvTiling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

bool whole(float v) {
    // An exact comparison, so an edge that is only close to a whole pixel fails.
    return v == std::round(v);
}

TEST(UvTilingTest, ARepeatingRectangleIsCutIntoWholeTilesThatMeetOnWholePixels) {
    // Three repeats across 301.5 pixels and two down 200, starting half a tile in.
    const RectQuad quad{Rect::MinMaxRect(10.25f, 0, 311.75f, 200), Vector2(0.5f, 0), Vector2(3.5f, 2),
                        Color32(255, 255, 255)};
    std::vector<RectQuad> tiles;
    // A tile is 301.5 / 3 = 100.5 pixels wide. From 10.25 the first half tile would end at 60.5
    // and the later ones at 161 and 261.5, so two of the three cuts must be moved to a whole
    // pixel.
    ASSERT_TRUE(tileRect(quad, tiles));
    ASSERT_EQ(tiles.size(), 8u); // four columns (half, whole, whole, half) by two rows
    float covered = 0;
    for (const RectQuad& t : tiles) {
        SCOPED_TRACE(testing::Message() << t.screen.x << "," << t.screen.y);
        EXPECT_GE(std::min(t.uvAtMin.x, t.uvAtMax.x), 0.0f);
        EXPECT_LE(std::max(t.uvAtMin.x, t.uvAtMax.x), 1.0f);
        EXPECT_GE(std::min(t.uvAtMin.y, t.uvAtMax.y), 0.0f);
        EXPECT_LE(std::max(t.uvAtMin.y, t.uvAtMax.y), 1.0f);
        // Inner edges on whole pixels, so neighbours neither overlap nor leave a seam.
        if (t.screen.xMin() != quad.screen.xMin()) {
            EXPECT_TRUE(whole(t.screen.xMin()));
        }
        if (t.screen.xMax() != quad.screen.xMax()) {
            EXPECT_TRUE(whole(t.screen.xMax()));
        }
        covered += t.screen.width * t.screen.height;
    }
    // Equal areas show that no strip is lost or drawn twice when the edges are moved.
    EXPECT_FLOAT_EQ(covered, quad.screen.width * quad.screen.height);
}

TEST(UvTilingTest, MirroredRepeatsStayMirroredAndEndlessOnesAreRefused) {
    std::vector<RectQuad> tiles;
    // The u coordinate falls from 2 to 0 over 200 pixels, which makes two tiles of 100, each still
    // running backwards.
    const RectQuad mirrored{Rect::MinMaxRect(0, 0, 200, 100), Vector2(2, 0), Vector2(0, 1),
                            Color32(255, 255, 255)};
    ASSERT_TRUE(tileRect(mirrored, tiles));
    ASSERT_EQ(tiles.size(), 2u);
    for (const RectQuad& t : tiles) {
        EXPECT_TRUE(t.flipX());
        EXPECT_EQ(t.screen.width, 100);
    }
    const RectQuad endless{Rect::MinMaxRect(0, 0, 200, 100), Vector2(0, 0), Vector2(1e6f, 1e6f),
                           Color32(255, 255, 255)};
    // A million repeats each way on 200 by 100 pixels would need far more tiles than pixels.
    EXPECT_FALSE(tileRect(endless, tiles));
    // The vector still held the two mirrored tiles, so a refusal must also empty it.
    EXPECT_TRUE(tiles.empty());
}

} // namespace
} // namespace engine
