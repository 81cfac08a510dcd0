#include "drawing/julibrot.h"

#include <cmath>

#include "formula/orbit_eval.h"

namespace {

// The screen's geometry in inches, and where each ray starts and how it
// steps through the layers.
struct Stack {
  const JulibrotRun& run;
  double xmin, xmax, ymin, ymax;
  int layers;

  // The eye a pixel is seen from: its offset across the screen.
  double eye(int col, int row) const {
    double right = run.view == JulibrotEyes::kMonocular ? 0 : run.eyes / 2;
    switch (run.view) {
      case JulibrotEyes::kMonocular:
      case JulibrotEyes::kLeftEye:
        return -right;
      case JulibrotEyes::kRightEye:
        return right;
      case JulibrotEyes::kRedBlue:
        return (row + col) & 1 ? -right : right;
    }
    return 0;
  }

  // Whether the orbit of layer z from (zx, zy) stays for maxiter steps.
  bool stays_at(int z, double zx, double zy, double cx, double cy) const {
    if (run.orbits.empty()) return stays(zx, zy, cx, cy);
    return !run_orbit(run.orbits[z], zx, zy, run.maxiter + 1).stopped;
  }

  // Whether the Julia orbit of c from z stays for maxiter steps.
  bool stays(double zx, double zy, double cx, double cy) const {
    double x2 = zx * zx, y2 = zy * zy;
    for (int32_t n = 0; n < run.maxiter; ++n) {
      double nx = x2 - y2 + cx, ny = 2.0 * zx * zy + cy;
      x2 = nx * nx;
      y2 = ny * ny;
      if (x2 + y2 >= run.bailout) return false;
      zx = nx;
      zy = ny;
    }
    return true;
  }

  // The shade of the first layer the ray of the screen point (x, y) finds
  // a point that stays in, for the pixel (col, row); 0 when none.
  int shade(double x, double y, int col, int row) const {
    const double ex = eye(col, row);
    const double x_per_inch = (xmin - xmax) / run.width;
    const double y_per_inch = (ymax - ymin) / run.height;
    const double near = run.origin - run.depth / 2;
    double jx =
        ((ex - x) * near / run.distance - x) * x_per_inch + (xmax + xmin) / 2;
    double jy =
        ((0 - y) * near / run.distance - y) * y_per_inch + (ymax + ymin) / 2;
    const double djx =
        (run.depth / run.distance) * (ex - x) * x_per_inch / layers;
    const double djy = run.depth / run.distance * (0 - y) * y_per_inch / layers;
    const double dmx = (run.mx_far - run.mx_near) / layers;
    const double dmy = (run.my_far - run.my_near) / layers;
    double mx = run.mx_near, my = run.my_near;
    for (int z = 0; z < layers; ++z) {
      if (stays_at(z, jx, jy, mx, my)) return layer_color(z, col, row);
      mx += dmx;
      my += dmy;
      jx += djx;
      jy += djy;
    }
    return 0;
  }

  // Nearer layers are darker; in red and blue, the red image's shades
  // count down from 127 and the blue image's from 255.
  int layer_color(int z, int col, int row) const {
    if (run.view != JulibrotEyes::kRedBlue) {
      return static_cast<int>(254L * z / layers) + 1;
    }
    int color = static_cast<int>(128L * z / layers);
    if ((row + col) & 1) return 127 - color;
    if (color < 1) color = 1;
    if (color > 127) color = 127;
    return 255 - color;
  }
};

}  // namespace

namespace {

int layer_count(const JulibrotRun& run) {
  return run.layers < 1                     ? 1
         : run.layers > kMostJulibrotLayers ? kMostJulibrotLayers
                                            : run.layers;
}

}  // namespace

std::vector<std::pair<double, double>> julibrot_parameters(
    const JulibrotRun& run) {
  const int layers = layer_count(run);
  const double dmx = (run.mx_far - run.mx_near) / layers;
  const double dmy = (run.my_far - run.my_near) / layers;
  std::vector<std::pair<double, double>> parameters;
  double mx = run.mx_near, my = run.my_near;
  for (int z = 0; z < layers; ++z, mx += dmx, my += dmy) {
    parameters.push_back({mx, my});
  }
  return parameters;
}

IndexPicture draw_julibrot(const JulibrotRun& run, const Corners& view,
                           int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  const int layers = layer_count(run);
  if (!run.orbits.empty() && static_cast<int>(run.orbits.size()) != layers) {
    return picture;
  }
  Stack stack{run, view.xtl, view.xbr, view.ybr, view.ytl, layers};
  auto put = [&](int col, int row, double x, double y) {
    if (int c = stack.shade(x, y, col, row)) {
      picture.indices[static_cast<size_t>(row) * width + col] =
          static_cast<uint8_t>(c);
      return true;
    }
    return false;
  };
  // Rows in pairs from the middle out, each pixel with its opposite
  // through the centre, until a pair of rows past the middle shows
  // nothing.
  const double x_step = run.width / width, y_step = run.height / height;
  double y = 0;
  for (int row = height / 2 - 1; row >= 0; --row, y -= y_step) {
    bool shown = false;
    double x = -run.width / 2;
    for (int col = 0; col < width; ++col, x += x_step) {
      shown |= put(col, row, x, y);
      shown |= put(width - col - 1, height - row - 1, -x, -y);
    }
    if (!shown && y != 0) break;
  }
  return picture;
}
