/*
 * Compares vectors and matrices within a tolerance and puts both values into the message of a
 * failed expectation.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/math/matrix.h"

// For EXPECT_TRUE(Near(actual, expected)).

inline testing::AssertionResult Near(VECTOR3 actual, VECTOR3 expected, float tolerance = 1e-4f) {
  // The tolerance bounds the distance between the two points, not each coordinate.
  if (Vec3Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Here the tolerance holds for each element, and the first that misses it is named. The negated
// `<=` also catches NaN, which a plain `>` would let pass.
inline testing::AssertionResult Near(const MAT4& actual, const MAT4& expected, float tolerance = 1e-4f) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (!(std::abs(actual.m[i][j] - expected.m[i][j]) <= tolerance))
        return testing::AssertionFailure() << "m" << i << j << " is " << actual.m[i][j] << ", not " << expected.m[i][j];
  return testing::AssertionSuccess();
}
