/*
 * Checks when two indexed triangles can be treated as one upright textured rectangle, and which
 * rectangle, texture corners and flips then come out. The helper builds four corners clockwise
 * from the top left, and the cases vary indices, positions, colours or texture coordinates around
 * it. Input that does not qualify yields an empty optional.
 */
#include "engine/render/RectQuad.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace engine {
namespace {

const Color32 kWhite(255, 255, 255);

// Corners top-left, top-right, bottom-right, bottom-left of the box (10, 20)-(50, 40).
std::vector<RenderVertex> box(std::array<Vector2, 4> uvs, Color32 last = kWhite) {
    // Only the last corner takes the separate colour, which is enough to break the rule of one
    // colour for the whole box.
    return {{{10, 20}, kWhite, uvs[0]},
            {{50, 20}, kWhite, uvs[1]},
            {{50, 40}, kWhite, uvs[2]},
            {{10, 40}, last, uvs[3]}};
}

const std::array<Vector2, 4> kUpright = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};

TEST(RectQuadTest, OnlyTwoTrianglesCoveringAnAlignedBoxInOneColourAreARectangle) {
    struct Case {
        const char* name;
        std::vector<RenderVertex> vertices;
        std::array<int, 6> indices;
        bool rect;
    };
    std::vector<RenderVertex> turned = box(kUpright);
    turned[1].position = {52, 24}; // no longer lined up with the screen
    // A pair qualifies when its triangles share a diagonal, 0-2 or 1-3, in whatever order the
    // corners are listed. In the quarter-turned texture v changes along the top edge while u stays
    // put, which no source rectangle with flips can express. Index 7 has to be refused, as there
    // are only four vertices.
    const Case cases[] = {
        {"split along one diagonal", box(kUpright), {0, 1, 2, 0, 2, 3}, true},
        {"split along the other", box(kUpright), {0, 1, 3, 1, 2, 3}, true},
        {"triangles in any winding", box(kUpright), {2, 1, 0, 3, 2, 0}, true},
        {"sharing an edge, not a diagonal: half the box is empty", box(kUpright), {0, 1, 2, 0, 1, 3}, false},
        {"one corner named twice", box(kUpright), {0, 1, 2, 0, 2, 2}, false},
        {"a turned quad", turned, {0, 1, 2, 0, 2, 3}, false},
        {"two colours", box(kUpright, Color32(255, 0, 0)), {0, 1, 2, 0, 2, 3}, false},
        {"texture turned a quarter",
         box({Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}),
         {0, 1, 2, 0, 2, 3},
         false},
        {"an index past the vertices", box(kUpright), {0, 1, 2, 0, 2, 7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto quad = rectQuadOf(c.vertices, std::span<const int, 6>(c.indices));
        ASSERT_EQ(quad.has_value(), c.rect);
        // The accepted cases use the same upright box, so one set of expected values fits them
        // regardless of the diagonal or winding.
        if (quad) {
            EXPECT_EQ(quad->screen, Rect::MinMaxRect(10, 20, 50, 40));
            EXPECT_EQ(quad->uvAtMin, Vector2(0, 0));
            EXPECT_EQ(quad->uvAtMax, Vector2(1, 1));
        }
    }
}

TEST(RectQuadTest, MirroredCoordinatesBecomeFlipsOfAnUnmirroredSource) {
    const auto vertices =
        box({Vector2(0.75f, 0.5f), Vector2(0.25f, 0.5f), Vector2(0.25f, 1), Vector2(0.75f, 1)});
    const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
    const auto quad = rectQuadOf(vertices, std::span<const int, 6>(indices));
    ASSERT_TRUE(quad.has_value());
    // u falls from 0.75 at the left to 0.25 at the right, so x is flipped; v grows downwards from
    // 0.5 to 1, so y is not.
    EXPECT_TRUE(quad->flipX());
    EXPECT_FALSE(quad->flipY());
    // The source is ordered from low to high despite the flip: x runs from 0.25 * 64 = 16 to 0.75
    // * 64 = 48, and y from 0.5 * 32 = 16 to 32.
    EXPECT_EQ(quad->sourcePixels({64, 32}), Rect::MinMaxRect(16, 16, 48, 32));
}

} // namespace
} // namespace engine
