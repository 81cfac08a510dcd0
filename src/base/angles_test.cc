/*
 * Holds both constants to the exact doubles std::atan gives, without tolerance.
 */
#include "base/angles.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Angles, AreTheValuesOfTheArctangent) {
  EXPECT_EQ(kPi, 4.0 * std::atan(1.0));
  EXPECT_EQ(kRadToDeg, 45.0 / std::atan(1.0));
}
