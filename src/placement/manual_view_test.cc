/*
 * Checks the path from settings to a manual view, the choice of its iteration limit, and the
 * scales and frequency that follow from both.
 */
#include "placement/manual_view.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ManualView, WidthOrMagnificationSelectsIt) {
  Settings s;
  EXPECT_FALSE(manual_view(s));
  s.magnification = -1;  // a negative value counts as set
  EXPECT_TRUE(manual_view(s));
  s.xcenter = -0.5;
  s.width = 3;
  std::optional<ManualView> view = manual_view(s);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->xcenter, -0.5);
  EXPECT_EQ(view->width, 3);
  EXPECT_EQ(view->magnification, -1);
}

TEST(ManualView, IterationLimitIsTheSettingOr32640) {
  Settings s;
  EXPECT_EQ(manual_view_maxiter(s), 32640);
  s.maxiter = 510;
  EXPECT_EQ(manual_view_maxiter(s), 510);
}

TEST(DoWidthMagTransformation, WidthGivesAPlainPlacement) {
  Placement p = do_width_mag_transformation({-0.5, 0, 3, 0}, 2.0f, 32640);
  EXPECT_EQ(p.xtranslate, 0.5);
  // The centre's 0 is negated to -0.0, which EXPECT_EQ cannot tell from 0.0, so the sign bit is
  // tested.
  EXPECT_TRUE(std::signbit(p.ytranslate));
  EXPECT_EQ(p.xscale, 2.0 / 3);
  EXPECT_EQ(p.yscale, 2.0 / 3);
  EXPECT_EQ(p.xscale_unskew, 1);
  EXPECT_EQ(p.ztheta, 0);
  EXPECT_EQ(p.ztheta_unskew, 0);
  // 32640 / 255 is exactly 128; counting the limit one up would miss it.
  EXPECT_EQ(p.frequency, 128);
}

TEST(DoWidthMagTransformation, MagnificationAndTheWidthWinning) {
  Placement p = do_width_mag_transformation({0, 0, 0, 2}, 2.0f, 510);
  EXPECT_EQ(p.xscale, 4);
  EXPECT_EQ(p.yscale, 4);
  EXPECT_EQ(p.frequency, 2);
  // The width wins, and a negative one is used as it is.
  p = do_width_mag_transformation({0, 0, -4, 2}, 2.0f, 510);
  // 2 / -4 gives -0.5, where the magnification would have given 4.
  EXPECT_EQ(p.xscale, -0.5);
}
