/*
 * Builds gtest results for vectors and rotations that are compared by one distance or one angle
 * instead of component by component. The two vector overloads share a template; a failure message
 * holds both values and how far apart they are.
 */
#include "tests/support/MathAssertions.h"

namespace tests {
namespace {

template <class Vector>
::testing::AssertionResult near(Vector actual, Vector expected, float tolerance) {
    float distance = Vector::Distance(actual, expected);
    // The limit itself still passes. A NaN distance compares false and so ends as a failure.
    if (distance <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is " << distance << " from " << expected;
}

} // namespace

::testing::AssertionResult VectorNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance) {
    return near(actual, expected, tolerance);
}

::testing::AssertionResult VectorNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance) {
    return near(actual, expected, tolerance);
}

::testing::AssertionResult RotationNear(engine::Quaternion actual, engine::Quaternion expected,
                                        float degrees) {
    float angle = engine::Quaternion::Angle(actual, expected);
    if (angle <= degrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

} // namespace tests
