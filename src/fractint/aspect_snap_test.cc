/*
 * Checks snap_aspect by comparing corners: views slightly off 4:3 must get their width corrected,
 * upright, mirrored or turned, and other views must come back as they went in. Expected corners
 * are worked out by hand or built with center_mag_corners.
 */
#include "fractint/aspect_snap.h"

#include <gtest/gtest.h>

#include "fractint/center_mag.h"

namespace {

// A tolerance of 0 demands equal values.
void expect_corners_near(const Corners& got, const Corners& want,
                         double tolerance, const char* what) {
  EXPECT_NEAR(got.xtl, want.xtl, tolerance) << what;
  EXPECT_NEAR(got.ytl, want.ytl, tolerance) << what;
  EXPECT_NEAR(got.xbr, want.xbr, tolerance) << what;
  EXPECT_NEAR(got.ybr, want.ybr, tolerance) << what;
  EXPECT_NEAR(got.xbl, want.xbl, tolerance) << what;
  EXPECT_NEAR(got.ybl, want.ybl, tolerance) << what;
}

}  // namespace

TEST(SnapAspect, WidensANearlyFourByThreeView) {
  // 4 wide and 3.04 high: the factor is 1.52 / (0.75 * 2) = 1.0133, so the
  // width becomes 3.04 / 0.75 about the same centre.
  Corners view{-2.5, 1.52, 1.5, -1.52, -2.5, -1.52};
  // Half the new width, about 2.0267, so x runs from about -2.5267 to 1.5267 around the centre
  // -0.5.
  double half = 1.52 / 0.75;
  expect_corners_near(
      snap_aspect(view),
      {-0.5 - half, 1.52, -0.5 + half, -1.52, -0.5 - half, -1.52}, 1e-15,
      "upright");
  // Mirrored left to right, the width stays mirrored.
  Corners mirrored{1.5, 1.52, -2.5, -1.52, 1.5, -1.52};
  expect_corners_near(
      snap_aspect(mirrored),
      {-0.5 + half, 1.52, -0.5 - half, -1.52, -0.5 + half, -1.52}, 1e-15,
      "mirrored");
}

TEST(SnapAspect, TurnedAndSkewedViewKeepsItsLeftEdge) {
  CenterMag near{0.3, -0.2, 4, 1.015, 30, 10};
  CenterMag snapped = near;
  // Only the factor differs, so rotation and skew must survive the way through corners and back.
  snapped.xmagfactor = 1;
  expect_corners_near(snap_aspect(center_mag_corners(near)),
                      center_mag_corners(snapped), 1e-15, "turned");
}

TEST(SnapAspect, LeavesOtherViewsAlone) {
  const CenterMag views[] = {
      {-0.5, 0, 1, 1, 0, 0},     // exactly 4:3
      {-0.5, 0, 1, 1.03, 0, 0},  // more than 2% off
      {-0.5, 0, 1, 0.97, 20, 5},
      {-0.5, 0, 1, -1.025, 0, 0},
  };
  for (const CenterMag& v : views) {
    Corners c = center_mag_corners(v);
    // Tolerance 0, as an unsnapped view is returned itself, not recomputed.
    expect_corners_near(snap_aspect(c), c, 0, "unchanged");
  }
  Corners flat{0, 0, 1, 0, 0, 0};  // no area: nothing to snap
  expect_corners_near(snap_aspect(flat), flat, 0, "flat");
}
