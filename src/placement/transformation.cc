#include "placement/transformation.h"

#include <cmath>

#include "base/angles.h"

namespace {

void rotate(double& x, double& y, double theta) {
  double x0 = x * std::cos(theta) - y * std::sin(theta);
  double y0 = x * std::sin(theta) + y * std::cos(theta);
  x = x0;
  y = y0;
}

}  // namespace

std::optional<double> arctan(double x2, double y2, double x1, double y1) {
  double dx = x2 - x1;
  double dy = y2 - y1;
  if (dx == 0) {
    if (dy > 0) return kPi / 2;
    if (dy < 0) return -kPi / 2;
    return std::nullopt;
  }
  double theta = std::atan(dy / dx);
  if (dx < 0) theta += kPi;
  return theta;
}

Result<Placement> calculate_transformation(Corners c, const Window& window,
                                           int32_t maxiter) {
  Placement p;
  // The sum in 32 bits, as the frequency has always been computed; taken
  // wide so that it cannot overflow, then wrapped as the 32-bit sum is.
  int32_t iterations = static_cast<int32_t>(
      static_cast<uint32_t>(static_cast<int64_t>(maxiter) + 1));
  p.frequency = static_cast<double>(iterations) / kMaxColors;

  // A view whose top-left corner lies right of its bottom edge would land
  // upside down; its y scale is negated at the end.
  bool mirrored =
      (c.xbr - c.xbl) * (c.ytl - c.ybl) - (c.ybr - c.ybl) * (c.xtl - c.xbl) < 0;

  double xc = (c.xtl + c.xbr) / 2;
  double yc = (c.ytl + c.ybr) / 2;
  p.xtranslate = -xc;
  p.ytranslate = -yc;
  c.xtl -= xc;
  c.xbr -= xc;
  c.xbl -= xc;
  c.ytl -= yc;
  c.ybr -= yc;
  c.ybl -= yc;

  // Turn the bisector of the left and bottom edges onto the x axis, so that
  // a skewed view's edges lie symmetrically about it.
  double ztheta_unskew = 0;
  if ((c.xtl - c.xbl) * (c.xbr - c.xbl) + (c.ytl - c.ybl) * (c.ybr - c.ybl) !=
      0) {
    // A non-zero dot product needs two edges of non-zero length, so both
    // directions exist.
    double tltheta = *arctan(c.xtl, c.ytl, c.xbl, c.ybl);
    double brtheta = *arctan(c.xbr, c.ybr, c.xbl, c.ybl);
    ztheta_unskew = -(tltheta + brtheta) / 2;
    rotate(c.xtl, c.ytl, ztheta_unskew);
    rotate(c.xbr, c.ybr, ztheta_unskew);
    rotate(c.xbl, c.ybl, ztheta_unskew);
  }

  // Stretching x then makes the two edges perpendicular.
  double xdot = (c.xtl - c.xbl) * (c.xbr - c.xbl);
  double ydot = (c.ytl - c.ybl) * (c.ybr - c.ybl);
  p.xscale_unskew = 1;
  if (ydot != 0 && xdot != 0) {
    p.xscale_unskew = std::sqrt(std::fabs(ydot / xdot));
    c.xtl *= p.xscale_unskew;
    c.xbr *= p.xscale_unskew;
    c.xbl *= p.xscale_unskew;
  }

  std::optional<double> bottom = arctan(c.xbr, c.ybr, c.xbl, c.ybl);
  if (!bottom) {
    return Error{Failure::kNoEdgeDirection,
                 "\nThere was an error in determining the arctangent\n"
                 "dy = dx = 0\n"};
  }
  p.ztheta = -*bottom * kRadToDeg;

  double dx = std::sqrt((c.xbr - c.xbl) * (c.xbr - c.xbl) +
                        (c.ybr - c.ybl) * (c.ybr - c.ybl));
  double dy = std::sqrt((c.xtl - c.xbl) * (c.xtl - c.xbl) +
                        (c.ytl - c.ybl) * (c.ytl - c.ybl));
  if (dx == 0 || dy == 0) return Error{Failure::kNoLeftEdge, ""};
  p.xscale = window.width / dx;
  p.yscale = window.height / dy;
  if (mirrored) p.yscale = -p.yscale;
  p.ztheta_unskew = ztheta_unskew * kRadToDeg;
  return p;
}

Placement for_julia_counts(Placement placement, int32_t maxiter) {
  // A limit of 0 leaves nothing to divide by: the placement stays as for
  // the Mandelbrot set. Any other limit, a negative one as mi= may give
  // included, shifts as the Mandelbrot set's frequency follows any limit.
  if (maxiter == 0) return placement;
  // POV-Ray's value is count / maxiter * frequency + phase: count c (and 0)
  // must land in row c, from (c - 1) / 255 up to c / 255.
  double m = maxiter;
  placement.frequency = (m - 0.5) / kMaxColors;
  placement.phase = 1 / (4.0 * kMaxColors * m);
  return placement;
}
