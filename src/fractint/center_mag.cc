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
