#include "drawing/kamtorus.h"

#include <gtest/gtest.h>

#include <cmath>

// Each orbit starts from a third of its radius, at the height of the
// radius, and takes its points per orbit and one more; the series ends
// once the radius passes the stop.
TEST(Kamtorus, EachOrbitLiesAtTheHeightOfItsRadius) {
  KamtorusStep step({1.3, 0.5, 1.2, 3});
  double x = 0, y = 0, z = 0;
  const double s = 0.5 / 3 - (0.5 / 3) * (0.5 / 3);
  ASSERT_TRUE(step(x, y, z));
  EXPECT_DOUBLE_EQ(z, 0.5);
  EXPECT_DOUBLE_EQ(x, 0.5 / 3 * std::cos(1.3) - s * std::sin(1.3));
  EXPECT_DOUBLE_EQ(y, 0.5 / 3 * std::sin(1.3) + s * std::cos(1.3));
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(step(x, y, z));
  EXPECT_DOUBLE_EQ(z, 0.5);
  ASSERT_TRUE(step(x, y, z));
  EXPECT_DOUBLE_EQ(z, 1.0);
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(step(x, y, z));
  EXPECT_FALSE(step(x, y, z));
}
