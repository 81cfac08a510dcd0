/*
 * Carries the points of a three-dimensional orbit onto the screen, for one eye in colour or for a
 * red and a blue eye sharing each pixel. The calls come in order: start_view_3d() makes the eyes
 * with their rotation, measure_view_3d() widens the bounds by each point, and finish_view_3d()
 * turns the bounds into centring and viewer distance. Points then go straight into the picture one
 * at a time, or in blocks into per-thread screens of point numbers, which paint_latest() turns
 * into colours.
 */
#include "drawing/orbit_3d.h"

#include <algorithm>
#include <cmath>

#include "base/parallel.h"
#include "drawing/line.h"

namespace {

// Fractint's degrees per radian.
constexpr double kDegrees = 57.29577;

Matrix4 identity() {
  Matrix4 m{};
  for (int i = 0; i < 4; ++i) m[i][i] = 1;
  return m;
}

// Points are row vectors (see transformed()), so the product applies `a` first and then `b`.
Matrix4 product(const Matrix4& a, const Matrix4& b) {
  Matrix4 m{};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      m[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] +
                a[i][3] * b[3][j];
    }
  }
  return m;
}

// A rotation by `degrees` that turns the axes `a` and `b`.
Matrix4 rotation(int degrees, int a, int b, bool sine_first_negative) {
  // For x (a = 1, b = 2, sine_first_negative), 90 degrees gives r[1][2] = -1, so the point (0, 1,
  // 0) goes to (0, 0, -1), up to rounding.
  double theta = degrees / kDegrees;
  Matrix4 r = identity();
  double s = std::sin(theta), c = std::cos(theta);
  r[a][a] = c;
  r[b][b] = c;
  r[a][b] = sine_first_negative ? -s : s;
  r[b][a] = sine_first_negative ? s : -s;
  return r;
}

// Rotations about x, then y, then z.
Matrix4 rotations(const View3d& view) {
  Matrix4 m = identity();
  m = product(m, rotation(view.rotation[0], 1, 2, true));
  m = product(m, rotation(view.rotation[1], 0, 2, false));
  m = product(m, rotation(view.rotation[2], 0, 1, true));
  return m;
}

void take(double value, double& low, double& high) {
  if (value < low) {
    low = value;
  } else if (value > high) {
    high = value;
  }
}

}  // namespace

View3dState start_view_3d(const View3d& view, const Corners& corners, int width,
                          int height) {
  View3dState state;
  state.map = screen_map(corners, width, height);
  const Matrix4 m = rotations(view);
  // The settings are percentages of the picture's size: 10 at a width of 640 is 64 pixels.
  const int shift_x = view.x_shift * width / 100;
  const int shift_y = view.y_shift * height / 100;
  const int adjust_y = -view.y_adjust * height / 100;
  if (view.stereo != 2) {
    state.eyes.push_back(Eye{m, shift_x, shift_y, view.x_adjust * width / 100,
                             adjust_y, Eye::Paint::kColor, -1, width});
    return state;
  }
  // Half the distance between the eyes: 3 at a width of 640 gives 9 pixels, added for red and
  // taken away for blue.
  const int eye = view.interocular * width / 200;
  // Both crop bounds are exclusive: at a width of 640, crops of 4 and 0 let red paint columns 26
  // to 639.
  state.eyes.push_back(Eye{
      m, shift_x + eye, shift_y, (view.x_adjust + view.converge) * width / 100,
      adjust_y, Eye::Paint::kRed, view.crop[0] * width / 100,
      (100 - view.crop[1]) * width / 100});
  state.eyes.push_back(Eye{m, shift_x - eye, shift_y,
                           (view.x_adjust - view.converge) * width / 100, 0,
                           Eye::Paint::kBlue, view.crop[2] * width / 100,
                           (100 - view.crop[3]) * width / 100});
  return state;
}

Point3 transformed(const Point3& p, const Matrix4& m) {
  double in[3] = {p.x, p.y, p.z};
  double out[3];
  for (int j = 0; j < 3; ++j) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) sum += in[i] * m[i][j];
    out[j] = sum + m[3][j];
  }
  return {out[0], out[1], out[2]};
}

// The first eye stands for all, since the eyes share one untranslated matrix until
// finish_view_3d(). A point measured after that would enter the bounds already shifted.
void measure_view_3d(View3dState& state, const Point3& p) {
  Point3 q = transformed(p, state.eyes[0].m);
  take(q.x, state.low.x, state.high.x);
  take(q.y, state.low.y, state.high.y);
  take(q.z, state.low.z, state.high.z);
}

void finish_view_3d(View3dState& state, const View3d& view,
                    const Corners& corners, int width, int height) {
  state.perspective = view.perspective != 0;
  // For z from -10 to 30, a perspective of 50 gives -40 * 50 / 100 = -20.
  state.viewer_z = (state.low.z - state.high.z) *
                   static_cast<double>(view.perspective) / 100.0;
  const double view_width = corners.xbr - corners.xtl;
  const double view_height = corners.ytl - corners.ybr;
  for (Eye& eye : state.eyes) {
    double x = (-state.low.x - state.high.x) / 2.0;
    double y = (-state.low.y - state.high.y) / 2.0;
    // Shifts are in pixels, the translation in the view's units: 64 of 640 pixels across a view 4
    // wide adds 0.4.
    x += static_cast<double>(eye.shift_x) * view_width / width;
    y += static_cast<double>(eye.shift_y) * view_height / height;
    // This adds to the matrix, so a second call would move the eyes twice.
    eye.m[3][0] += x;
    eye.m[3][1] += y;
    // Puts the greatest measured z at 0 for every eye alike, which lets plotting use one depth for
    // both.
    eye.m[3][2] += -state.high.z;
  }
}

namespace {

// Plots `p` through every eye in the colour `color_at` gives for the value
// of its pixel (none where it gives no colour).
template <typename ColorAt>
bool plot_point_with(View3dState& state, const Point3& p, int color,
                     ColorAt color_at, IndexPicture& picture) {
  // With a callback set, the first eye that has the point on the screen reports it, so two eyes do
  // not report it twice.
  bool kept = state.plotted == nullptr;
  // The eyes differ in their translation alone: the rotation is summed
  // once, and the depth is the same for both.
  const Matrix4& m0 = state.eyes[0].m;
  const double rx = 0.0 + p.x * m0[0][0] + p.y * m0[1][0] + p.z * m0[2][0];
  const double ry = 0.0 + p.x * m0[0][1] + p.y * m0[1][1] + p.z * m0[2][1];
  const double rz = 0.0 + p.x * m0[0][2] + p.y * m0[1][2] + p.z * m0[2][2];
  // With viewer_z = -20, a point at z = 0 has depth -20 and keeps its size, one at -10 has depth
  // -10 and is doubled, and one at -20 or below counts as behind the viewer.
  const double depth = state.viewer_z - (rz + m0[3][2]);
  for (Eye& eye : state.eyes) {
    double qx = rx + eye.m[3][0], qy = ry + eye.m[3][1];
    if (state.perspective) {
      if (depth >= 0.0) {
        // Behind the viewer: a point far off the screen.
        qx = -10000;
        qy = -10000;
      } else {
        qx = qx * state.viewer_z / depth;
        qy = qy * state.viewer_z / depth;
      }
    }
    const ScreenMap& m = state.map;
    int32_t col = c_int(m.a * qx + m.b * qy + m.e + eye.adjust_x);
    int32_t row = c_int(m.c * qx + m.d * qy + m.f + eye.adjust_y);
    if (col < 0 || col >= picture.width || row < 0 || row >= picture.height) {
      eye.have_last = false;
      // Plotting of the point ends here, though an eye before this one may already have painted
      // it.
      if (sanity_stop(col, row)) return false;
      continue;
    }
    if (!kept) {
      (*state.plotted)(PlottedPoint{p, color, col, row});
      kept = true;
    }
    auto paint = [&](int x, int y) {
      uint8_t& pixel =
          picture.indices[static_cast<size_t>(y) * picture.width + x];
      const int color = color_at(pixel);
      if (color < 0) return;
      // Fractint's shade of each colour in the red and blue images: 15 for
      // the first, down to 1.
      const int shade = color == 0 ? 0 : 1 + (kColors - color) / 18;
      switch (eye.paint) {
        case Eye::Paint::kColor:
          pixel = static_cast<uint8_t>(color);
          break;
        case Eye::Paint::kRed:
          if (eye.left < x && x < eye.right) {
            // Red owns the low four bits and blue the high four, and each keeps the other's: red
            // shade 9, then blue shade 12, make 16 * 12 + 9 = 201.
            pixel = static_cast<uint8_t>(shade + (pixel & 240));
          }
          break;
        case Eye::Paint::kBlue:
          if (eye.left < x && x < eye.right) {
            pixel = static_cast<uint8_t>(16 * shade + (pixel & 15));
          }
          break;
      }
    };
    // have_last is cleared off the screen, so the first point back on it is painted alone instead
    // of being joined across the gap.
    if (state.lines && eye.have_last) {
      draw_line(eye.last_col, eye.last_row, col, row, paint);
    } else {
      paint(col, row);
    }
    eye.have_last = true;
    eye.last_col = col;
    eye.last_row = row;
  }
  return true;
}

}  // namespace

bool plot_point_3d(View3dState& state, const Point3& p, int color,
                   IndexPicture& picture) {
  return plot_point_with(
      state, p, color, [color](uint8_t) { return color; }, picture);
}

bool plot_hit_3d(View3dState& state, const Point3& p, IndexPicture& picture) {
  // The -1 leaves a full pixel alone, so counts stop at kColors - 1. The colour 0 passed here
  // reaches only the plotted callback.
  return plot_point_with(
      state, p, 0,
      [](uint8_t pixel) { return pixel + 1 < kColors ? pixel + 1 : -1; },
      picture);
}

namespace {

// Fractint's shade of each colour in the red and blue images.
int shade_of(int color) {
  return color == 0 ? 0 : 1 + (kColors - color) / 18;
}

// The threads that plot, each into a screen of its own: one keeps up with
// the thread that runs the orbit, a second with lines to draw, and more
// only cost the room of their screens, where --all draws entries beside
// each other. And the room all their screens may take.
constexpr int kMostPlottingThreads = 2;
constexpr size_t kMostPlottingBytes = size_t{256} << 20;

}  // namespace

int plotting_threads(const View3dState& state, const IndexPicture& picture,
                     int threads) {
  const size_t each =
      state.eyes.size() * picture.indices.size() * sizeof(int32_t);
  // At 8192 x 8192 one eye takes 256 MiB a thread, so there is room for one thread, and with two
  // eyes for none. An empty picture also gives 0, which avoids dividing by zero.
  const size_t room = each == 0 ? 0 : kMostPlottingBytes / each;
  return static_cast<int>(
      std::min<size_t>({static_cast<size_t>(std::max(threads - 1, 0)),
                        static_cast<size_t>(kMostPlottingThreads), room}));
}

LatestPaint latest_paint(const View3dState& state, const IndexPicture& picture,
                         int threads) {
  LatestPaint latest;
  latest.threads = std::max(threads, 1);
  latest.width = picture.width;
  latest.height = picture.height;
  // Screens are ordered by thread, then eye, and -1 marks a pixel that no point has reached.
  latest.by_thread_and_eye.assign(
      static_cast<size_t>(latest.threads) * state.eyes.size(),
      std::vector<int32_t>(picture.indices.size(), -1));
  return latest;
}

// The state is const and the last places are local, so threads may run this side by side if each
// passes its own `thread` and so writes its own screens. Unlike plot_point_with(), this does not
// call state.plotted.
bool plot_block_3d(const View3dState& state, const PointBlock& block,
                   LatestPaint& latest, int thread) {
  const size_t eyes = state.eyes.size();
  const int width = latest.width, height = latest.height;
  const Matrix4& m0 = state.eyes[0].m;
  const ScreenMap& m = state.map;
  // Where `p` falls through eye `e`, as plot_point_with() puts it.
  auto place = [&](const Point3& p, size_t e, int32_t& col, int32_t& row) {
    const double rx = 0.0 + p.x * m0[0][0] + p.y * m0[1][0] + p.z * m0[2][0];
    const double ry = 0.0 + p.x * m0[0][1] + p.y * m0[1][1] + p.z * m0[2][1];
    const double rz = 0.0 + p.x * m0[0][2] + p.y * m0[1][2] + p.z * m0[2][2];
    const double depth = state.viewer_z - (rz + m0[3][2]);
    const Eye& eye = state.eyes[e];
    double qx = rx + eye.m[3][0], qy = ry + eye.m[3][1];
    if (state.perspective) {
      if (depth >= 0.0) {
        qx = -10000;
        qy = -10000;
      } else {
        qx = qx * state.viewer_z / depth;
        qy = qy * state.viewer_z / depth;
      }
    }
    col = c_int(m.a * qx + m.b * qy + m.e + eye.adjust_x);
    row = c_int(m.c * qx + m.d * qy + m.f + eye.adjust_y);
  };
  auto on_screen = [&](int32_t col, int32_t row) {
    return col >= 0 && col < width && row >= 0 && row < height;
  };
  // Each eye's place of the point before, and whether it was on the screen.
  int32_t last_col[2] = {0, 0}, last_row[2] = {0, 0};
  bool have_last[2] = {false, false};
  // The point before the block is placed but not painted; it only lets the block's first line
  // start from it.
  if (block.has_before) {
    for (size_t e = 0; e < eyes; ++e) {
      place(block.before, e, last_col[e], last_row[e]);
      have_last[e] = on_screen(last_col[e], last_row[e]);
    }
  }
  for (size_t i = 0; i < block.points.size(); ++i) {
    const int32_t number = static_cast<int32_t>(block.first + i);
    for (size_t e = 0; e < eyes; ++e) {
      int32_t col, row;
      place(block.points[i], e, col, row);
      if (!on_screen(col, row)) {
        if (sanity_stop(col, row)) return false;
        have_last[e] = false;
        continue;
      }
      const Eye& eye = state.eyes[e];
      int32_t* cells =
          latest.by_thread_and_eye[static_cast<size_t>(thread) * eyes + e]
              .data();
      auto paint = [&](int x, int y) {
        if (eye.paint != Eye::Paint::kColor &&
            !(eye.left < x && x < eye.right)) {
          return;
        }
        // A later write simply replaces the number, so each thread must get its blocks in rising
        // order, or an older point would hide a newer one.
        cells[static_cast<size_t>(y) * width + x] = number;
      };
      if (state.lines && have_last[e]) {
        draw_line(last_col[e], last_row[e], col, row, paint);
      } else {
        paint(col, row);
      }
      have_last[e] = true;
      last_col[e] = col;
      last_row[e] = row;
    }
  }
  return true;
}

// The colour follows from the point's number alone, so the greatest number on a pixel decides it,
// whatever order the threads ran in: with 120 from one thread and 87 from another, point 120 wins.
void paint_latest(const View3dState& state, const LatestPaint& latest,
                  IndexPicture& picture) {
  for (size_t cell = 0; cell < picture.indices.size(); ++cell) {
    int value = -1;
    const size_t eyes = state.eyes.size();
    for (size_t e = 0; e < eyes; ++e) {
      int32_t number = -1;
      for (size_t t = 0; t < static_cast<size_t>(latest.threads); ++t) {
        number = std::max(number, latest.by_thread_and_eye[t * eyes + e][cell]);
      }
      if (number < 0) continue;
      const int color = cycling_color_at(2, number);
      // A pixel that some eye reached is built up from 0, not from what the picture held, so red
      // alone leaves the high four bits 0. A pixel that no eye reached stays at -1 and is not
      // written.
      if (value < 0) value = 0;
      switch (state.eyes[e].paint) {
        case Eye::Paint::kColor:
          value = color;
          break;
        case Eye::Paint::kRed:
          value = (value & 240) + shade_of(color);
          break;
        case Eye::Paint::kBlue:
          value = 16 * shade_of(color) + (value & 15);
          break;
      }
    }
    if (value >= 0) picture.indices[cell] = static_cast<uint8_t>(value);
  }
}
