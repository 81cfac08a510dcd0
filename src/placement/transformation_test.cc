/*
 * Checks placements by their effect as well as by their numbers: a view's corners are sent through
 * the whole chain of transformations and must land on the window's corners. The view tests share
 * one path, in which place() computes the placement, apply() replays it on a point and
 * expect_on_window() compares the four corners. Separate tests cover the arctangent's range, the
 * errors of collapsed views, the frequency's wrapping and the colour rows of Julia counts.
 */
#include "placement/transformation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/angles.h"

namespace {

struct Point {
  double x, y;
};

// Applies the placement chain to a point of Fractint's plane, the way the
// include file's statements act on the pattern.
Point apply(const Placement& p, Point q) {
  auto rotate = [](Point v, double degrees) {
    double t = degrees * kPi / 180;
    return Point{v.x * std::cos(t) - v.y * std::sin(t),
                 v.x * std::sin(t) + v.y * std::cos(t)};
  };
  // The order must stay that of Placement: the x stretch only squares the edges after the first
  // rotation, and the last rotation then lays the bottom edge along x.
  q = {q.x + p.xtranslate, q.y + p.ytranslate};
  q = rotate(q, p.ztheta_unskew);
  q.x *= p.xscale_unskew;
  q = rotate(q, p.ztheta);
  return {q.x * p.xscale, q.y * p.yscale};
}

// The placement of `corners` with 150 iterations; fails the test when the
// view cannot be placed.
Placement place(const Corners& corners, const Window& window = {},
                int32_t maxiter = 150) {
  Result<Placement> placed = calculate_transformation(corners, window, maxiter);
  // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. The
  // message is read only when the check fails, so error() is not called on a placed view.
  EXPECT_TRUE(placed.ok()) << placed.error().message;
  return placed.ok() ? placed.value() : Placement{};
}

// The view's corners land on the window's corners: bottom-left at
// (-xw/2, -yw/2), top-left at (-xw/2, yw/2), and so on.
void expect_on_window(const Corners& c, const Placement& p, double xw,
                      double yw, const char* why, double e = 1e-9) {
  Point bl = apply(p, {c.xbl, c.ybl});
  Point br = apply(p, {c.xbr, c.ybr});
  Point tl = apply(p, {c.xtl, c.ytl});
  // Corners holds three corners; the fourth closes the parallelogram as top-left plus the bottom
  // edge.
  Point tr = apply(p, {c.xtl + c.xbr - c.xbl, c.ytl + c.ybr - c.ybl});
  EXPECT_NEAR(bl.x, -xw / 2, e) << why;
  EXPECT_NEAR(bl.y, -yw / 2, e) << why;
  EXPECT_NEAR(br.x, xw / 2, e) << why;
  EXPECT_NEAR(br.y, -yw / 2, e) << why;
  EXPECT_NEAR(tl.x, -xw / 2, e) << why;
  EXPECT_NEAR(tl.y, yw / 2, e) << why;
  EXPECT_NEAR(tr.x, xw / 2, e) << why;
  EXPECT_NEAR(tr.y, yw / 2, e) << why;
}

}  // namespace

TEST(Arctan, CoversMinusHalfPiToThreeHalvesPi) {
  EXPECT_EQ(*arctan(1, 0, 0, 0), 0.0);
  EXPECT_EQ(*arctan(0, 1, 0, 0), kPi / 2);
  EXPECT_EQ(*arctan(0, -1, 0, 0), -kPi / 2);
  EXPECT_EQ(*arctan(-1, 0, 0, 0), kPi);
  // Both differences are negative, so atan(1) = pi/4 is moved on by pi to 5pi/4, where atan2 would
  // give -3pi/4.
  EXPECT_NEAR(*arctan(-1, -1, 0, 0), 5 * kPi / 4, 1e-15);
  EXPECT_NEAR(*arctan(3, 3, 2, 2), kPi / 4, 1e-15);
  EXPECT_FALSE(arctan(2, 3, 2, 3));
}

TEST(CalculateTransformation, AxisAlignedView) {
  Corners c{-2, 1.5, 1, -1.5, -2, -1.5};
  Placement p = place(c);
  EXPECT_EQ(p.frequency, 151.0 / 255);
  EXPECT_EQ(p.xtranslate, 0.5);
  EXPECT_EQ(p.ytranslate, 0.0);
  // The centre's y is 0 and is negated, which gives -0.0. EXPECT_EQ takes -0.0 and 0.0 as equal,
  // so only signbit pins the sign.
  EXPECT_TRUE(std::signbit(p.ytranslate));
  EXPECT_EQ(p.ztheta_unskew, 0.0);
  EXPECT_EQ(p.xscale_unskew, 1.0);
  EXPECT_EQ(p.ztheta, 0.0);
  EXPECT_TRUE(std::signbit(p.ztheta));
  EXPECT_EQ(p.xscale, 2.0 / 3);
  EXPECT_EQ(p.yscale, 0.5);
  expect_on_window(c, p, 2, 1.5, "axis-aligned");
}

TEST(CalculateTransformation, SkewedView) {
  Corners c{-0.2, 0.9, 1.3, 0.1, -0.7, -0.3};
  Placement p = place(c);
  EXPECT_NEAR(p.xtranslate, -0.55, 1e-15);
  EXPECT_NEAR(p.ytranslate, -0.5, 1e-15);
  // The left edge (0.5, 1.2) points at 67.38 degrees and the bottom edge (2, 0.4) at 11.31; their
  // mean, 39.345, is turned back onto the x axis.
  EXPECT_NEAR(p.ztheta_unskew, -39.345034, 1e-6);
  // The edges now lie 28.035 degrees either side of the x axis, and tan(28.035) = 0.5325 squeezes
  // x until they lie at 45 degrees, hence the 45 for ztheta.
  EXPECT_NEAR(p.xscale_unskew, 0.5324955, 1e-7);
  EXPECT_NEAR(p.ztheta, 45, 1e-12);
  EXPECT_NEAR(p.xscale, 1.4752276, 1e-7);
  EXPECT_NEAR(p.yscale, 1.7358956, 1e-7);
  expect_on_window(c, p, 2, 1.5, "skewed");
}

TEST(CalculateTransformation, EveryViewLandsOnTheWindow) {
  const double r30 = 30 * kPi / 180;
  auto turned = [&](double x, double y) {
    return Point{x * std::cos(r30) - y * std::sin(r30),
                 x * std::sin(r30) + y * std::cos(r30)};
  };
  Point bl = turned(-1, -0.75), br = turned(1, -0.75), tl = turned(-1, 0.75);
  struct Case {
    const char* why;
    Corners corners;
    float xw, yw;
    double tolerance = 1e-9;
  } cases[] = {
      {"rectangle turned by 30 degrees",
       {tl.x, tl.y, br.x, br.y, bl.x, bl.y},
       2,
       1.5},
      {"turned by 180 degrees", {1, -1, -1, 1, 1, 1}, 2, 1.5},
      {"mirrored six corners", {-2, -1.5, 1, 1.5, -2, 1.5}, 2, 1.5},
      {"mirrored and skewed", {0.2, -0.9, 1.3, 0.1, -0.7, 0.3}, 2, 1.5},
      {"other window", {-2, 1.5, 1, -1.5, -2, -1.5}, 3, 1},
      {"deep zoom",
       {-0.7436438870, 0.1318259042, -0.7436438860, 0.1318259035, -0.7436438870,
        0.1318259035},
       2,
       1.5,
       1e-6},  // the corners' own rounding, magnified 1e9 times
  };
  for (const Case& c : cases) {
    expect_on_window(c.corners, place(c.corners, Window{c.xw, c.yw}), c.xw,
                     c.yw, c.why, c.tolerance);
  }
}

TEST(CalculateTransformation, UsualViewsKeepPositiveScales) {
  EXPECT_GT(place({-0.2, 0.9, 1.3, 0.1, -0.7, -0.3}).yscale, 0);
  // The top-left corner lies below the bottom edge here, so the cross product of the edges is 3 *
  // -3 = -9 and the y scale is negated.
  EXPECT_LT(place({-2, -1.5, 1, 1.5, -2, 1.5}).yscale, 0);
}

TEST(CalculateTransformation, DegenerateViewsEndTheRun) {
  Result<Placement> r = calculate_transformation({}, Window{}, 150);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().failure, Failure::kNoEdgeDirection);
  EXPECT_EQ(
      r.error().message,
      "\nThere was an error in determining the arctangent\ndy = dx = 0\n");
  // Top-left and bottom-left coincide while the bottom edge has length 3, so the arctangent
  // succeeds and only the left edge's length stops the placement.
  r = calculate_transformation({-2, -1.5, 1, -1.5, -2, -1.5}, Window{}, 150);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().failure, Failure::kNoLeftEdge);
  EXPECT_EQ(r.error().message, "");
}

TEST(CalculateTransformation, FrequencyUsesAWrapped32BitSum) {
  Placement p = place({-2, 1.5, 1, -1.5, -2, -1.5}, Window{}, 2147483647);
  EXPECT_EQ(p.frequency, -2147483648.0 / 255);
}

TEST(ForJuliaCounts, EveryCountLandsInItsOwnRow) {
  // The row POV-Ray shows for pattern count c, and Fractint's colour for
  // the same point: count c (the first step's escape counts as 1), wrapped
  // into 1..255.
  for (int32_t maxiter : {2, 120, 1000, 40000}) {
    Placement p = for_julia_counts(Placement{}, maxiter);
    for (int32_t count : {0, 1, 2, 119, 254, 255, 256, 510, 511, maxiter - 1}) {
      // A limit of 2 leaves only counts 0 and 1.
      if (count < 0 || count >= maxiter) continue;
      double value = std::fmod(
          static_cast<double>(count) / maxiter * p.frequency + p.phase,
          1.00001);
      // Times 255, the value before wrapping is c - (2c - 1) / (4 * maxiter): for count 119 of 120
      // that is 118.51, so floor gives 118 and the row is 119. Count 0 gives a little over 0,
      // hence row 1.
      int row = static_cast<int>(std::floor(value * 255)) + 1;
      int fractint = count == 0 ? 1 : (count - 1) % 255 + 1;
      EXPECT_EQ(row, fractint) << maxiter << " " << count;
    }
  }
  // Nothing to divide by: the placement stays as it is, and finite.
  Placement plain;
  plain.frequency = 1.0 / 255;
  Placement p = for_julia_counts(plain, 0);
  EXPECT_EQ(p.frequency, plain.frequency);
  EXPECT_EQ(p.phase, 0);
  // A negative limit, which mi= may set, keeps the half-count shift.
  p = for_julia_counts(plain, -5);
  EXPECT_DOUBLE_EQ(p.frequency, -5.5 / 255);
  EXPECT_DOUBLE_EQ(p.phase, 1 / (4.0 * 255 * -5));
}
