// The size of a pixel of a view on Fractint's screen, which scales the
// periodicity check and the types that depend on it.
#ifndef VINTAREX_FRACTINT_PIXEL_STEP_H_
#define VINTAREX_FRACTINT_PIXEL_STEP_H_

#include <algorithm>
#include <cmath>

#include "fractint/corners.h"

/// The smaller of the steps from pixel to pixel across and down a screen
/// of width x height pixels, each the larger of its two parts where the
/// view is turned or skewed.
inline double pixel_step(const Corners& c, int width, int height) {
  double across = std::max(std::fabs(c.xbr - c.xbl), std::fabs(c.ybr - c.ybl)) /
                  (width - 1);
  double down = std::max(std::fabs(c.xtl - c.xbl), std::fabs(c.ytl - c.ybl)) /
                (height - 1);
  return std::min(across, down);
}

#endif  // VINTAREX_FRACTINT_PIXEL_STEP_H_
