/*
 * Checks that quaternions built from Euler angles, axes, directions and blends turn vectors as
 * expected, with angles in degrees. The larger tests walk a table of cases and trace each one, so
 * a failure names its input. Results that go through trigonometry are compared with a tolerance,
 * while fallbacks to the identity are compared exactly. Where several angle triples or both signs
 * of a quaternion mean one rotation, the test compares the rotation and not its numbers.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

using tests::RotationNear;
using tests::VectorNear;

TEST(QuaternionTest, EulerRotatesAboutTheLeftHandedAxes) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 point;
        Vector3 expected;
    };
    // The combined cases pin the order. Right rolls to up, pitches to forward and yaws back to
    // right; up rolls to left, is untouched by the pitch about x, and yaws to forward. Another
    // order of the three turns would end elsewhere.
    const Case cases[] = {
        {"yaw takes forward to right", {0.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::right()},
        {"pitch takes forward to down", {90.0f, 0.0f, 0.0f}, Vector3::forward(), Vector3::down()},
        {"roll takes right to up", {0.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::up()},
        {"z, then x, then y", {90.0f, 90.0f, 90.0f}, Vector3::right(), Vector3::right()},
        {"z, then x, then y on up", {90.0f, 90.0f, 90.0f}, Vector3::up(), Vector3::forward()},
        {"negative yaw", {0.0f, -90.0f, 0.0f}, {2.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(VectorNear(Quaternion::Euler(c.euler) * c.point, c.expected));
    }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 euler;
        Vector3 expected;
    };
    // Inputs outside [0, 360) must come back wrapped: -30 as 330, -45 as 315 and 360 as 0. In the
    // 135 degree case both triples send forward to (0, -0.707, -0.707) and up to (0, -0.707,
    // 0.707), so they are the same rotation.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-30.0f, 200.0f, -45.0f}, {330.0f, 200.0f, 315.0f}},
        {{0.0f, 90.0f, 0.0f}, {0.0f, 90.0f, 0.0f}},
        {{0.0f, 0.0f, 90.0f}, {0.0f, 0.0f, 90.0f}},
        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
        {{89.0f, 30.0f, 20.0f}, {89.0f, 30.0f, 20.0f}},
        {{-80.0f, 10.0f, 5.0f}, {280.0f, 10.0f, 5.0f}},
        {{0.0f, 360.0f, -0.0f}, {0.0f, 0.0f, 0.0f}},
        // x beyond a quarter turn comes back as the equal rotation with x in [-90, 90].
        {{135.0f, 0.0f, 0.0f}, {45.0f, 180.0f, 180.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler);
        Vector3 angles = Quaternion::Euler(c.euler).eulerAngles();
        // Modulo 360, so 359.9999 passes for 0.
        EXPECT_NEAR(Mathf::DeltaAngle(angles.x, c.expected.x), 0.0f, 0.01f);
        EXPECT_NEAR(Mathf::DeltaAngle(angles.y, c.expected.y), 0.0f, 0.01f);
        EXPECT_NEAR(Mathf::DeltaAngle(angles.z, c.expected.z), 0.0f, 0.01f);
        // The modulo comparison above would accept -30 for 330, so the range [0, 360) needs its
        // own check on the smallest and largest angle.
        EXPECT_GE(std::min({angles.x, angles.y, angles.z}), 0.0f);
        EXPECT_LT(std::max({angles.x, angles.y, angles.z}), 360.0f);
    }
}

TEST(QuaternionTest, QuarterTurnPitchKeepsTheRotation) {
    // With x at 90 or 270 degrees y and z share an axis: z becomes 0, the rotation stays the same.
    struct Case {
        Vector3 euler;
        float expectedX;
    };
    // At x = 90 only y - z matters, so (90, 30, 20) equals (90, 10, 0); at x = -90 it is y + z,
    // giving 50. The 89.999 case lies just beside the pole, where precision is poorest.
    const Case cases[] = {
        {{90.0f, 0.0f, 0.0f}, 90.0f},       {{90.0f, 30.0f, 20.0f}, 90.0f},
        {{-90.0f, 30.0f, 20.0f}, 270.0f},   {{270.0f, 300.0f, 100.0f}, 270.0f},
        {{89.999f, 30.0f, 20.0f}, 89.999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler);
        Quaternion q = Quaternion::Euler(c.euler);
        Vector3 angles = q.eulerAngles();
        EXPECT_NEAR(angles.x, c.expectedX, 0.01f);
        // The y and z that come back differ from the input here, so the angles are turned into a
        // quaternion again and the rotations are compared.
        EXPECT_TRUE(RotationNear(Quaternion::Euler(angles), q));
    }
    // Exact on purpose: z has to be set to zero at the pole, not merely come out small.
    EXPECT_EQ(Quaternion::Euler(90.0f, 30.0f, 20.0f).eulerAngles().z, 0.0f);
}

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::up());
    Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::right());
    Vector3 p = Vector3::forward();
    EXPECT_TRUE(VectorNear((yaw * pitch) * p, yaw * (pitch * p)));
    // Pitch takes forward to down, which the yaw about up leaves alone. In the swapped product
    // below, yaw takes forward to right, which the pitch about right leaves alone, so the two
    // orders are told apart.
    EXPECT_TRUE(VectorNear((yaw * pitch) * p, Vector3::down()));
    EXPECT_TRUE(VectorNear((pitch * yaw) * p, Vector3::right()));
    EXPECT_TRUE(RotationNear(yaw * Quaternion::Inverse(yaw), Quaternion::identity()));
    // A zero axis gives no direction to turn about, so the angle is ignored and the identity comes
    // back.
    EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, LookRotationTurnsForwardOntoTheDirection) {
    struct Case {
        const char* name;
        Vector3 forward;
        Quaternion expected;
    };
    // The direction need not have unit length: (3, 0, 0) must give the same plain yaw of 90 as (1,
    // 0, 0). A zero direction falls back to the identity.
    const Case cases[] = {
        {"+x", {3.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f)},
        {"+z", Vector3::forward(), Quaternion::identity()},
        {"-z", Vector3::back(), Quaternion::Euler(0.0f, 180.0f, 0.0f)},
        {"down and ahead", {0.0f, -1.0f, 1.0f}, Quaternion::Euler(45.0f, 0.0f, 0.0f)},
        {"zero", Vector3::zero(), Quaternion::identity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(RotationNear(Quaternion::LookRotation(c.forward), c.expected));
    }
    // Along the up vector there is no roll to keep; forward still lands on the direction.
    EXPECT_TRUE(VectorNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
}

TEST(QuaternionTest, FromToRotationTakesTheShortestTurn) {
    struct Case {
        const char* name;
        Vector3 from, to;
        float angle;
    };
    // Opposite vectors have a zero cross product, so they define no axis and some perpendicular
    // one must be picked. Two such pairs are tried because a single fixed helper axis could be
    // parallel to one of them.
    const Case cases[] = {
        {"square", Vector3::forward(), Vector3::right(), 90.0f},
        {"lengths differ", {0.0f, 5.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 45.0f},
        {"opposite", Vector3::right(), Vector3::left(), 180.0f},
        {"opposite along x", Vector3::forward(), Vector3::back(), 180.0f},
        {"same", Vector3::up(), Vector3::up(), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // A rotation keeps lengths, so both sides are normalised before comparing; otherwise (0,
        // 5, 0) could never land on (1, 1, 0).
        EXPECT_TRUE(VectorNear(q * c.from.normalized(), c.to.normalized()));
        // Landing on the target is not enough. A half turn about the line midway between forward
        // and right also takes one to the other, but by 180 degrees instead of 90.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), c.angle, 0.01f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShorterArc) {
    Quaternion a = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    Quaternion b = Quaternion::Euler(0.0f, 350.0f, 0.0f);
    // -b is the same rotation; blending must not swing the long way round.
    Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    // A quaternion and its negation have dot products of opposite sign with a, so one of the two
    // targets needs its sign flipped before blending. Both must meet halfway between yaw 10 and
    // yaw -10, at the identity.
    for (Quaternion target : {b, negated}) {
        EXPECT_TRUE(RotationNear(Quaternion::Slerp(a, target, 0.5f), Quaternion::identity()));
        EXPECT_TRUE(RotationNear(Quaternion::Lerp(a, target, 0.5f), Quaternion::identity()));
    }
    // A quarter of the 20 degree arc from 10 down to -10 is 5 degrees, leaving yaw 5.
    EXPECT_TRUE(RotationNear(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0.0f, 5.0f, 0.0f)));
    // The blend factor is clamped to 1; carried on, 7 times the arc would end at yaw -130.
    EXPECT_TRUE(RotationNear(Quaternion::Slerp(a, b, 7.0f), b));
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 0.01f);
    // The bound is tight because acos magnifies rounding: a dot product one float step below 1
    // would already read as about 0.04 degrees.
    EXPECT_NEAR(Quaternion::Angle(a, a), 0.0f, 1e-6f);
}

TEST(QuaternionTest, NormalizedOfZeroIsIdentity) {
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).normalized(), Quaternion::identity());
    // Dividing by the length, the root of 8, gives 0.707 for y and w, the sine and cosine of 45
    // degrees and so a yaw of 90.
    EXPECT_TRUE(
        RotationNear(Quaternion(0.0f, 2.0f, 0.0f, 2.0f).normalized(), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
}

} // namespace
} // namespace engine
