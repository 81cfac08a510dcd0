// How Fractint shows the orbit of a 3-D map: rotated, centred on the extent
// of its first points, put in perspective and plotted in the cycling
// colour, or as red and blue images for glasses.
#ifndef VINTAREX_DRAWING_ORBIT_3D_H_
#define VINTAREX_DRAWING_ORBIT_3D_H_

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "drawing/index_picture.h"
#include "drawing/orbit_plot.h"
#include "drawing/screen_map.h"
#include "fractint/corners.h"

/// The 3-D items of an entry: rotation=, perspective=, xyshift=,
/// xyadjust=, stereo=, interocular=, converge= and crop=.
struct View3d {
  std::array<int, 3> rotation = {60, 30, 0};  // degrees about x, y and z
  int perspective = 0;                        // 0: none
  int x_shift = 0, y_shift = 0;               // percent of the screen
  int x_adjust = 0, y_adjust = 0;             // percent of the screen
  int stereo = 0;  // 2: red and blue images superimposed; others: one image
  int interocular = 3;                     // percent of the screen
  int converge = 0;                        // percent of the screen
  std::array<int, 4> crop = {4, 0, 0, 4};  // red left, right; blue left, right
};

/// A point in space.
struct Point3 {
  double x = 0, y = 0, z = 0;
};

/// A point of an orbit as it was plotted: where it lies in space, its
/// colour (0 for a hit, which takes its pixel's colour at the end), and
/// the pixel of the first image it fell on.
struct PlottedPoint {
  Point3 p;
  int color = 0;
  int col = 0, row = 0;
};

/// What is told each point plotted, when they are asked for.
using PointSink = std::function<void(const PlottedPoint&)>;

/// A transformation of points as row vectors: p' = (p, 1) M.
using Matrix4 = std::array<std::array<double, 4>, 4>;

/// One image of a view: its transformation, shifts and what it paints.
struct Eye {
  Matrix4 m;
  int shift_x = 0, shift_y = 0;    // pixels, applied to the centring
  int adjust_x = 0, adjust_y = 0;  // pixels, added to each point
  enum class Paint { kColor, kRed, kBlue } paint = Paint::kColor;
  int left = -1, right = 0;  // a red or blue point is painted between these
  bool have_last = false;    // with lines: the point before was on screen
  int last_col = 0, last_row = 0;
};

/// The state of a 3-D view while its orbit is plotted.
struct View3dState {
  std::vector<Eye> eyes;  // red first
  ScreenMap map;
  double viewer_z = 0;
  bool perspective = false;
  bool lines = false;  // each point joined to the one before on the screen
  Point3 low = {100000, 100000, 100000}, high = {-100000, -100000, -100000};
  const PointSink* plotted = nullptr;  // told each point plotted
};

/// The view's eyes and map on a screen of width x height, before its
/// extent is measured.
View3dState start_view_3d(const View3d& view, const Corners& corners, int width,
                          int height);

/// `p` transformed by `m`, summed as Fractint sums it.
Point3 transformed(const Point3& p, const Matrix4& m);

/// Takes the point `p` into the extent that centres the view.
void measure_view_3d(View3dState& state, const Point3& p);

/// Centres every eye on the extent measured, and sets the viewer.
void finish_view_3d(View3dState& state, const View3d& view,
                    const Corners& corners, int width, int height);

/// Plots `p` in colour `color` through every eye (or the line to it);
/// false when it falls so far off the screen that the drawing ends.
bool plot_point_3d(View3dState& state, const Point3& p, int color,
                   IndexPicture& picture);

/// Plots `p` as a hit through every eye: its pixel's colour one higher,
/// up to 255; false as plot_point_3d.
bool plot_hit_3d(View3dState& state, const Point3& p, IndexPicture& picture);

/// Plots `points` points of the orbit from `start` under `step(x, y, z)`
/// (false where the orbit ends): the first `measured` ones only measure
/// the orbit's extent; the cycling colour starts at 2. With `lines`, each
/// point is joined to the one before where both are on the screen. Each
/// point plotted is told to `plotted`, where given.
template <typename Step>
void plot_orbit_3d(const View3d& view, const Corners& corners,
                   IndexPicture& picture, int64_t points, int64_t measured,
                   Point3 start, Step step, bool lines = false,
                   const PointSink* plotted = nullptr) {
  View3dState state =
      start_view_3d(view, corners, picture.width, picture.height);
  state.lines = lines;
  state.plotted = plotted;
  CyclingColor color{2, 0};
  Point3 p = start;
  for (int64_t k = 1; k <= points; ++k) {
    int c = color.next();
    // The orbit steps before each point is seen: the start itself is
    // neither measured nor plotted.
    if (!step(p.x, p.y, p.z)) return;
    if (k <= measured) {
      measure_view_3d(state, p);
      if (k == measured) {
        finish_view_3d(state, view, corners, picture.width, picture.height);
      }
    } else if (!plot_point_3d(state, p, c, picture)) {
      return;
    }
  }
}

#endif  // VINTAREX_DRAWING_ORBIT_3D_H_
