/*
 * Checks which points a Rect contains and which rectangles overlap it, including rectangles with
 * negative sizes.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    struct Case {
        const char* name;
        Rect rect;
        Vector2 point;
        bool expected;
    };
    const Rect square{10.0f, 20.0f, 30.0f, 40.0f};
    // Same square, spanned backwards from its far corner.
    const Rect flipped{40.0f, 60.0f, -30.0f, -40.0f};
    // Both squares span x 10 to 40 and y 20 to 60, and the flipped one must still include its low
    // edges and exclude its high ones. With the upper edge excluded, two rectangles side by side
    // do not both claim a point on their border, and an empty one contains nothing, not even its
    // own corner.
    const Case cases[] = {
        {"inside", square, {25.0f, 30.0f}, true},
        {"min corner", square, {10.0f, 20.0f}, true},
        {"max x edge", square, {40.0f, 30.0f}, false},
        {"max y edge", square, {25.0f, 60.0f}, false},
        {"just below max", square, {39.999f, 59.999f}, true},
        {"left of min", square, {9.999f, 30.0f}, false},
        {"flipped inside", flipped, {25.0f, 30.0f}, true},
        {"flipped min corner", flipped, {10.0f, 20.0f}, true},
        {"flipped max corner", flipped, {40.0f, 60.0f}, false},
        {"empty", Rect{5.0f, 5.0f, 0.0f, 0.0f}, {5.0f, 5.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rect.Contains(c.point), c.expected);
    }
}

TEST(RectTest, OverlapsNeedsSharedInside) {
    Rect a = Rect::MinMaxRect(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_EQ(a, Rect(0.0f, 0.0f, 10.0f, 10.0f));
    EXPECT_TRUE(a.Overlaps({5.0f, 5.0f, 10.0f, 10.0f}));
    EXPECT_TRUE(a.Overlaps({2.0f, 2.0f, 1.0f, 1.0f}));
    // This one starts at x = 10, exactly where a ends; touching edges do not count as overlap.
    EXPECT_FALSE(a.Overlaps({10.0f, 0.0f, 5.0f, 5.0f}));
    // A width of -10 from x = 15 spans 5 to 15, so it does reach into a.
    EXPECT_TRUE(a.Overlaps({15.0f, 5.0f, -10.0f, 1.0f}));
    EXPECT_EQ(a.center(), Vector2(5.0f, 5.0f));
}

} // namespace
} // namespace engine
