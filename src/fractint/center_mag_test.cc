/*
 * Checks the reading of center-mag text, the corners computed from it, and the way back from
 * corners to a view. Expected corners are worked out separately, by hand or with complex numbers,
 * while the inverse is tested by a round trip within rounding error.
 */
#include "fractint/center_mag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>

TEST(ReadCenterMag, ReadsThreeToSixFields) {
  // The fifth number ends at the space, and with no slash after it the skew keeps its default.
  CenterMag v = read_center_mag("+0.0125/-0.0096/1.5/1/37.5 params=1");
  EXPECT_EQ(v.xctr, 0.0125);
  EXPECT_EQ(v.yctr, -0.0096);
  EXPECT_EQ(v.mag, 1.5);
  EXPECT_EQ(v.xmagfactor, 1);
  EXPECT_EQ(v.rotation, 37.5);
  EXPECT_EQ(v.skew, 0);

  v = read_center_mag("-0.5/0/2\n");
  EXPECT_EQ(v.xmagfactor, 1);
  EXPECT_EQ(v.rotation, 0);
  // A factor of 0 is replaced by 1, which keeps the width's division finite.
  EXPECT_EQ(read_center_mag("1/2/3/0").xmagfactor, 1);
  EXPECT_EQ(read_center_mag("1/2/3/2/10/5").skew, 5);
}

TEST(CenterMagCorners, PlainView) {
  Corners c = center_mag_corners(read_center_mag("-0.5/0.25/2/1.5"));
  // h = 1/2, w = h / (0.75 * 1.5) = 4/9
  EXPECT_DOUBLE_EQ(c.xtl, -0.5 - 4.0 / 9);
  EXPECT_DOUBLE_EQ(c.ytl, 0.75);
  EXPECT_DOUBLE_EQ(c.xbr, -0.5 + 4.0 / 9);
  EXPECT_DOUBLE_EQ(c.ybr, -0.25);
  EXPECT_DOUBLE_EQ(c.xbl, -0.5 - 4.0 / 9);
  // Without rotation or skew, the bottom-left corner shares its x with the top left and its y with
  // the bottom right.
  EXPECT_DOUBLE_EQ(c.ybl, -0.25);
}

TEST(CenterMagCorners, RotatedAndSkewedView) {
  const double pi = std::acos(-1.0);
  CenterMag v{0.3, -0.2, 4, 1, 30, 10};
  Corners c = center_mag_corners(v);
  // The frame's corners, skewed horizontally, then turned clockwise by the
  // rotation (a multiplication by e^(-i r)) about the centre.
  double h = 0.25, w = h / 0.75, t = std::tan(10 * pi / 180);
  std::complex<double> turn = std::polar(1.0, -30 * pi / 180);
  std::complex<double> centre(0.3, -0.2);
  // The skew moves the top edge right by h * t, about 0.044, and the bottom edge left by as much,
  // so the centre stays put.
  std::complex<double> tl = centre + turn * std::complex<double>(-w + h * t, h);
  std::complex<double> br = centre + turn * std::complex<double>(w - h * t, -h);
  std::complex<double> bl =
      centre + turn * std::complex<double>(-w - h * t, -h);
  EXPECT_NEAR(c.xtl, tl.real(), 1e-15);
  EXPECT_NEAR(c.ytl, tl.imag(), 1e-15);
  EXPECT_NEAR(c.xbr, br.real(), 1e-15);
  EXPECT_NEAR(c.ybr, br.imag(), 1e-15);
  EXPECT_NEAR(c.xbl, bl.real(), 1e-15);
  EXPECT_NEAR(c.ybl, bl.imag(), 1e-15);
}

TEST(CornersCenterMag, InvertsCenterMagCorners) {
  // Besides plain and turned views, these cover a tiny view far from 0, mirrored ones with a
  // negative factor, and a half turn.
  const CenterMag views[] = {
      {-0.5, 0.25, 2, 1.5, 0, 0},     {0.3, -0.2, 4, 1, 30, 10},
      {1e-3, 2, 1e6, 0.8, -120, -35}, {-1, 1, 0.5, -1, 0, 0},
      {0.3, -0.2, 4, -1.2, 75, 20},   {0, 0, 1, 1, 180, 0},
  };
  for (const CenterMag& v : views) {
    std::optional<CenterMag> back = corners_center_mag(center_mag_corners(v));
    ASSERT_TRUE(back) << v.rotation;
    // Corners far from 0 for the view's size hold fewer of its digits.
    double size = 1 / v.mag;
    double far = std::abs(v.xctr) + std::abs(v.yctr);
    // For the view of magnification 1e6, far / size is about 2e6, which loosens the tolerance to
    // about 2e-8. The factor of 60 below covers the 57.3 degrees in a radian.
    double relative = 1e-14 * (1 + far / size);
    EXPECT_NEAR(back->xctr, v.xctr, 1e-15 * (far + size));
    EXPECT_NEAR(back->yctr, v.yctr, 1e-15 * (far + size));
    EXPECT_NEAR(back->mag / v.mag, 1, relative);
    EXPECT_NEAR(back->xmagfactor, v.xmagfactor, relative);
    // A turn of 180 degrees may come back as -180.
    EXPECT_NEAR(std::remainder(back->rotation - v.rotation, 360), 0,
                60 * relative);
    EXPECT_NEAR(back->skew, v.skew, 60 * relative);
  }
}

// Without area the height can be 0, and the magnification is its inverse, so no view can be given.
TEST(CornersCenterMag, NothingForAViewWithoutArea) {
  Corners line{0, 1, 1, 0, 0, 0};  // the top-left corner on the bottom edge
  line.ytl = 0;
  EXPECT_FALSE(corners_center_mag(line));
  EXPECT_FALSE(corners_center_mag(Corners{}));
}
