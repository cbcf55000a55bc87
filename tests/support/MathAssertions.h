#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace tests {

// Tolerant comparisons that print both values on failure: EXPECT_TRUE(VectorNear(a, b)).
::testing::AssertionResult VectorNear(engine::Vector2 actual, engine::Vector2 expected,
                                      float tolerance = 1e-5f);
::testing::AssertionResult VectorNear(engine::Vector3 actual, engine::Vector3 expected,
                                      float tolerance = 1e-5f);
// Same rotation (q and -q alike) within `degrees`.
::testing::AssertionResult RotationNear(engine::Quaternion actual, engine::Quaternion expected,
                                        float degrees = 0.01f);

} // namespace tests
