#include "fractint/center_mag.h"

#include <cmath>
#include <cstdlib>

#include "base/angles.h"

namespace {

// Height over width of Fractint's screen.
constexpr double kAspect = 0.75;

}  // namespace

CenterMag read_center_mag(const char* p) {
  CenterMag view;
  double* fields[] = {&view.xctr,       &view.yctr,     &view.mag,
                      &view.xmagfactor, &view.rotation, &view.skew};
  for (size_t k = 0; k < 6; ++k) {
    if (k > 0) {
      if (*p != '/') break;
      ++p;
    }
    char* end;
    double value = std::strtod(p, &end);
    if (end != p) *fields[k] = value;
    p = end;
  }
  if (view.xmagfactor == 0) view.xmagfactor = 1;
  return view;
}

Corners center_mag_corners(const CenterMag& view) {
  double h = 1 / view.mag;
  double w = h / (kAspect * view.xmagfactor);
  Corners c;
  if (view.rotation == 0 && view.skew == 0) {
    c.xtl = view.xctr - w;
    c.ytl = view.yctr + h;
    c.xbr = view.xctr + w;
    c.ybr = view.yctr - h;
    c.xbl = view.xctr - w;
    c.ybl = view.yctr - h;
    return c;
  }
  // Skew the frame about the centre, then turn it by the rotation.
  double t = std::tan(view.skew * kPi / 180);
  double r = view.rotation * kPi / 180;
  auto place = [&](double x, double y, double& xo, double& yo) {
    xo = view.xctr + x * std::cos(r) + y * std::sin(r);
    yo = view.yctr - x * std::sin(r) + y * std::cos(r);
  };
  place(-w + h * t, h, c.xtl, c.ytl);
  place(w - h * t, -h, c.xbr, c.ybr);
  place(-w - h * t, -h, c.xbl, c.ybl);
  return c;
}

std::optional<CenterMag> corners_center_mag(const Corners& c) {
  // The bottom edge runs along the frame's x axis and the left edge up its
  // y axis, leaning by the skew; the frame's x axis points the other way
  // when the view is mirrored.
  double bx = c.xbr - c.xbl, by = c.ybr - c.ybl;
  double lx = c.xtl - c.xbl, ly = c.ytl - c.ybl;
  double area = bx * ly - by * lx;
  if (area == 0 || !std::isfinite(area)) return std::nullopt;
  double sign = area > 0 ? 1 : -1;
  double r = std::atan2(-sign * by, sign * bx);
  // The left edge turned back into the frame.
  double fx = lx * std::cos(r) - ly * std::sin(r);
  double fy = lx * std::sin(r) + ly * std::cos(r);
  double w = sign * std::hypot(bx, by) / 2;
  double h = fy / 2;
  CenterMag view;
  view.xctr = (c.xtl + c.xbr) / 2;
  view.yctr = (c.ytl + c.ybr) / 2;
  view.mag = 1 / h;
  view.xmagfactor = h / (kAspect * w);
  view.rotation = r * 180 / kPi;
  view.skew = std::atan(fx / fy) * 180 / kPi;
  return view;
}
