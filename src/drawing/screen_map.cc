#include "drawing/screen_map.h"

ScreenMap screen_map(const Corners& corners, int width, int height) {
  // Fractint's names: top-left (xmin, ymax), bottom-right (xmax, ymin),
  // bottom-left (x3, y3).
  const double xmin = corners.xtl, ymax = corners.ytl;
  const double xmax = corners.xbr, ymin = corners.ybr;
  const double x3 = corners.xbl, y3 = corners.ybl;
  const double w = width - 1, h = height - 1;
  ScreenMap m;
  // The scale is worked out first, then multiplied by each difference.
  double xd = w / ((x3 - xmin) * (ymin - ymax) + (ymax - y3) * (xmax - xmin));
  m.a = xd * (ymax - y3);
  m.b = xd * (x3 - xmin);
  m.e = -m.a * xmin - m.b * ymax;
  double yd = h / ((x3 - xmax) * (ymin - ymax) + (ymin - y3) * (xmax - xmin));
  m.c = yd * (ymin - y3);
  m.d = yd * (x3 - xmax);
  m.f = -m.c * xmin - m.d * ymax;
  return m;
}
