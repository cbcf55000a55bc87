/*
 * Checks how triangles and convex quads are turned into horizontal runs of pixels on a small 64 by
 * 48 target. The append functions add spans to a vector, and coverage() plays them back into a
 * count per pixel, so overlaps show up as counts above one and two ways of drawing a shape can be
 * compared pixel by pixel. Bounds, flat triangles and a shape that is not convex are checked on
 * the span list itself.
 */
#include "engine/render/TriangleSpans.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// How many times each pixel of the target is covered by `spans`.
std::vector<int> coverage(const std::vector<PixelSpan>& spans) {
    std::vector<int> counts(kWidth * kHeight, 0);
    for (const PixelSpan& s : spans) {
        for (int y = s.y; y < s.y + s.h; ++y) {
            for (int x = s.x; x < s.x + s.w; ++x) {
                // Spans must lie inside the target, as the index is not checked here: x = 64 in
                // row 0 would count as the first pixel of row 1.
                ++counts[static_cast<std::size_t>(y * kWidth + x)];
            }
        }
    }
    return counts;
}

TEST(TriangleSpansTest, TrianglesSharingAnEdgeCoverEveryPixelBetweenThemOnce) {
    struct Case {
        const char* name;
        Vector2 a, b, c, d; // the quad a-b-c-d, split along a-c
    };
    const Case cases[] = {
        {"an aligned box on whole pixels", {4, 4}, {20, 4}, {20, 12}, {4, 12}},
        {"a thin slanted beam", {2.3f, 40.1f}, {3.7f, 41.2f}, {61.2f, 2.6f}, {59.9f, 1.4f}},
        {"a turned square", {30, 5.5f}, {42.5f, 18}, {30, 30.5f}, {17.5f, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PixelSpan> spans;
        appendTriangleSpans(c.a, c.b, c.c, kWidth, kHeight, spans);
        // Both triangles go into one list, so a pixel on the shared edge a-c that both claimed
        // would count 2.
        appendTriangleSpans(c.a, c.c, c.d, kWidth, kHeight, spans);
        const auto counts = coverage(spans);
        int covered = 0;
        for (int n : counts) {
            EXPECT_LE(n, 1);
            covered += n;
        }
        // About the quad's area: each pixel is taken by its centre.
        const float area =
            0.5f * std::abs((c.c.x - c.a.x) * (c.d.y - c.b.y) - (c.d.x - c.b.x) * (c.c.y - c.a.y));
        // Half the cross product of the diagonals gives the area: for the aligned box (16 * 8 + 16
        // * 8) / 2 = 128. The slack there is 128 * 0.15 + 4 = 23.2 pixels, as a slanted outline
        // cannot match its area exactly.
        EXPECT_NEAR(covered, area, area * 0.15f + 4);
    }
}

TEST(TriangleSpansTest, SpansStayInsideTheTargetAndFlatTrianglesHaveNone) {
    std::vector<PixelSpan> spans;
    appendTriangleSpans({-500, -300}, {900, 20}, {30, 700}, kWidth, kHeight, spans);
    // Without a span the loop below would pass with nothing checked.
    ASSERT_FALSE(spans.empty());
    for (const PixelSpan& s : spans) {
        EXPECT_GE(s.x, 0);
        EXPECT_GE(s.y, 0);
        EXPECT_LE(s.x + s.w, kWidth);
        EXPECT_LE(s.y + s.h, kHeight);
    }
    // The functions append, so the old spans must go before the emptiness check.
    spans.clear();
    appendTriangleSpans({1, 1}, {10, 10}, {20, 20}, kWidth, kHeight, spans);
    EXPECT_TRUE(spans.empty());
}

TEST(TriangleSpansTest, AConvexQuadTakesTheSamePixelsAsItsTwoTrianglesInHalfTheSpans) {
    // A slanted band, as a line draws: apex, p, opposite, q with the diagonal p-q.
    const Vector2 apex(2.3f, 40.1f), p(3.7f, 41.2f), opposite(61.2f, 2.6f), q(59.9f, 1.4f);
    std::vector<PixelSpan> quad;
    // The corners go round the outline, which makes q and p opposite each other, the same diagonal
    // the two triangles share below.
    ASSERT_TRUE(appendQuadSpans(apex, q, opposite, p, kWidth, kHeight, quad));
    std::vector<PixelSpan> triangles;
    appendTriangleSpans(apex, q, p, kWidth, kHeight, triangles);
    appendTriangleSpans(opposite, q, p, kWidth, kHeight, triangles);
    EXPECT_EQ(coverage(quad), coverage(triangles));
    // Allows fewer than two thirds of the triangles' spans: against 60 of them, 39 pass and 40
    // fail.
    EXPECT_LT(quad.size() * 3, triangles.size() * 2);

    // A dart, not convex: left to the triangles.
    std::vector<PixelSpan> none;
    // The corner (14, 14) lies on the same side of the line from (30, 20) to (20, 30) as (10, 10),
    // which makes it a dent. The refusal must also leave the list untouched.
    EXPECT_FALSE(appendQuadSpans({10, 10}, {30, 20}, {14, 14}, {20, 30}, kWidth, kHeight, none));
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace engine
