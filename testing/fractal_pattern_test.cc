#include "fractal_pattern.h"

#include <gtest/gtest.h>

TEST(FractalPattern, EscapeCounts) {
  struct Case {
    Fractal fractal;
    Point p;
    int count;
  } cases[] = {
      {mandel(10), {0, 0}, 10},   // never escapes
      {mandel(10), {2, 0}, 0},    // 6 after the first update
      {mandel(10), {1, 0}, 1},    // 2 reaches |z|^2 = 4 only, then 5
      {mandel(10), {-2, 0}, 10},  // stays at |z|^2 = 4, which is no escape
      {mandel(10), {0, 1}, 10},   // the cycle -1 + i, -i, -1 + i
      {mandel(10), {0, 1.1}, 2},  // escapes on the third update
      {julia({0, 0}, 5), {1, 0}, 5},  {julia({0, 0}, 5), {1.5, 0}, 0},
      {julia({-2, 0}, 5), {0, 0}, 5},  // 0, -2, 2, 2, ...
      {julia({0, 1}, 5), {0, 0}, 5},   // the orbit of i stays bounded
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escape_count(c.fractal, c.p), c.count) << c.p.x << " " << c.p.y;
  }
}

TEST(FractalPattern, ValueIsTheShareOfTheLimitAndOneInside) {
  EXPECT_DOUBLE_EQ(pattern_value(mandel(10), 0), 0.0);
  EXPECT_DOUBLE_EQ(pattern_value(mandel(10), 3), 0.3);
  EXPECT_DOUBLE_EQ(pattern_value(mandel(10), 10), 1.0);
}
