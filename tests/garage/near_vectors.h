// Points compared to a ten-thousandth, per axis, with what is compared.
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace lomberhal::testing {

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace lomberhal::testing
