/*
 * Pins the 3D vector's products, angles, projections and conversions, mostly on axis-aligned input
 * whose answers can be read off. The tests are independent of each other.
 */
#include "engine/math/Vector3.h"

#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using tests::VectorNear;

// The three products run in one cycle, right, up, forward; swapping the operands of a cross
// product flips its sign.
TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector3Test, NormalizedKeepsZeroZero) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_TRUE(VectorNear(Vector3(0.0f, 0.0f, -7.0f).normalized(), Vector3::back()));
}

TEST(Vector3Test, AngleIsUnsignedDegrees) {
    struct Case {
        const char* name;
        Vector3 from, to;
        float expected;
    };
    // The tiny angle is 1e-4 radians. Its square, 1e-8, vanishes beside 1 in a float, so an arc
    // cosine of the normalized dot product would give 0.
    const Case cases[] = {
        {"square", Vector3::forward(), Vector3::up(), 90.0f},
        {"opposite", Vector3::left(), Vector3::right(), 180.0f},
        {"diagonal", {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 45.0f},
        {"zero", Vector3::zero(), Vector3::up(), 0.0f},
        {"tiny angle", {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1e-4f}, 0.00572958f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-5f);
    }
}

TEST(Vector3Test, ProjectionsSplitAVector) {
    Vector3 v{3.0f, 4.0f, 5.0f};
    Vector3 normal{0.0f, 2.0f, 0.0f};
    // The normal has length 2 on purpose: dot 8 over squared length 4 gives 2 normals, hence y =
    // 4.
    EXPECT_TRUE(VectorNear(Vector3::Project(v, normal), {0.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(VectorNear(Vector3::ProjectOnPlane(v, normal), {3.0f, 0.0f, 5.0f}));
    // A zero normal gives zero, not a division by zero.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
}

TEST(Vector3Test, ConvertsToAndFromVector2) {
    Vector3 v{Vector2{1.0f, 2.0f}};
    EXPECT_EQ(v, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3(4.0f, 5.0f, 6.0f).xy(), Vector2(4.0f, 5.0f));
    EXPECT_EQ(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, 2.0f, -1.0f}), Vector3(2.0f, 4.0f, -3.0f));
    // The distance is 5, so a step of 1 covers a fifth of (0, 3, 4).
    EXPECT_TRUE(
        VectorNear(Vector3::MoveTowards(Vector3::zero(), {0.0f, 3.0f, 4.0f}, 1.0f), {0.0f, 0.6f, 0.8f}));
}

} // namespace
} // namespace engine
