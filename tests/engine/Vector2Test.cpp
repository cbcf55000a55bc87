/*
 * Pins the arithmetic of the 2D vector with small values that can be worked out by hand. Square
 * roots and angles are compared within a tolerance, and results expected to land on whole numbers
 * are compared with EXPECT_EQ. The tests share no state.
 */
#include "engine/math/Vector2.h"

#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using tests::VectorNear;

TEST(Vector2Test, NormalizedKeepsZeroAndTinyVectorsZero) {
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    // A length of 1e-6 counts as zero; dividing by it would give (1, 0) instead.
    EXPECT_EQ(Vector2(1e-6f, 0.0f).normalized(), Vector2::zero());
    EXPECT_TRUE(VectorNear(Vector2(3.0f, -4.0f).normalized(), {0.6f, -0.8f}));
}

TEST(Vector2Test, AnglesAreDegreesAndSignedCounterClockwise) {
    struct Case {
        const char* name;
        Vector2 from, to;
        float signedAngle;
    };
    // The last row is 0.001 radians, or 0.0572958 degrees. An arc cosine of a float dot product is
    // too coarse that close to 1 to meet the 1e-4 tolerance.
    const Case cases[] = {
        {"quarter counter-clockwise", Vector2::right(), Vector2::up(), 90.0f},
        {"quarter clockwise", Vector2::up(), Vector2::right(), -90.0f},
        {"length does not matter", {2.0f, 0.0f}, {5.0f, 5.0f}, 45.0f},
        {"same direction", {1.0f, 1.0f}, {3.0f, 3.0f}, 0.0f},
        {"zero vector", Vector2::zero(), Vector2::up(), 0.0f},
        {"almost parallel", {1.0f, 0.0f}, {1.0f, 0.001f}, 0.0572958f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-4f);
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::abs(c.signedAngle), 1e-4f);
    }
    EXPECT_NEAR(Vector2::Angle(Vector2::right(), Vector2::left()), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::Perpendicular(Vector2::right())), 90.0f,
                1e-4f);
}

TEST(Vector2Test, MoveTowardsNeverOvershoots) {
    EXPECT_TRUE(VectorNear(Vector2::MoveTowards({0.0f, 0.0f}, {10.0f, 0.0f}, 4.0f), {4.0f, 0.0f}));
    // One unit is left and the step is 4, so the move stops on the target.
    EXPECT_EQ(Vector2::MoveTowards({9.0f, 0.0f}, {10.0f, 0.0f}, 4.0f), Vector2(10.0f, 0.0f));
    // With no distance left there is no direction to divide out.
    EXPECT_EQ(Vector2::MoveTowards({1.0f, 1.0f}, {1.0f, 1.0f}, 4.0f), Vector2(1.0f, 1.0f));
}

TEST(Vector2Test, OperatorsWorkComponentWise) {
    Vector2 v{1.0f, 2.0f};
    v += {1.0f, 1.0f};
    v *= 2.0f;
    EXPECT_EQ(v, Vector2(4.0f, 6.0f));
    EXPECT_EQ(v / Vector2(2.0f, 3.0f), Vector2(2.0f, 2.0f));
    EXPECT_EQ(-v, Vector2(-4.0f, -6.0f));
    // A factor of 2 is clamped to 1, giving v and not 2v.
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), v, 2.0f), v);
    EXPECT_EQ(Vector2::Min({1.0f, 5.0f}, {3.0f, 2.0f}), Vector2(1.0f, 2.0f));
}

} // namespace
} // namespace engine
