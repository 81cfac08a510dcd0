// How Fractint shows the orbit of a 3-D map: rotated, centred on the extent
// of its first points, put in perspective and plotted in the cycling
// colour, or as red and blue images for glasses.
#ifndef VINTAREX_DRAWING_ORBIT_3D_H_
#define VINTAREX_DRAWING_ORBIT_3D_H_

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "base/parallel.h"
#include "drawing/draw_control.h"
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

/// Points plotted in the cycling colour from 2 through the eyes of a view
/// on many threads: for each eye and pixel, the number of the latest point
/// painted there, from which the picture follows, since a point's colour
/// is a function of its number and paints over what came before. Each
/// thread keeps its own, since the points of an attractor fall on the same
/// pixels again and again, which threads sharing them would fight over.
struct LatestPaint {
  int threads = 1;
  int width = 0, height = 0;
  std::vector<std::vector<int32_t>> by_thread_and_eye;
};

/// The threads that plot an orbit of `state` on `picture` when the drawing
/// has `threads`, one of which runs the orbit: as many as the room of
/// each allows; 0 to plot on the drawing's thread alone.
int plotting_threads(const View3dState& state, const IndexPicture& picture,
                     int threads);

/// Room for the points of `state` on `picture`, for `threads` threads.
LatestPaint latest_paint(const View3dState& state, const IndexPicture& picture,
                         int threads);

/// Consecutive points of an orbit, numbered from `first` on (the number of
/// next() calls of the cycling colour that colours each), and the point
/// before them where it was plotted too.
struct PointBlock {
  std::vector<Point3> points;
  int64_t first = 0;
  bool has_before = false;
  Point3 before;
};

/// Plots the points of `block` through every eye into the room of
/// `thread`, as plot_point_3d() plots them, each thread taking blocks in
/// order; false where one falls so far off the screen that the drawing
/// ends there.
bool plot_block_3d(const View3dState& state, const PointBlock& block,
                   LatestPaint& latest, int thread);

/// Paints `picture` with the latest points.
void paint_latest(const View3dState& state, const LatestPaint& latest,
                  IndexPicture& picture);

/// Plots `points` points of the orbit from `start` under `step(x, y, z)`
/// (false where the orbit ends): the first `measured` ones only measure
/// the orbit's extent; the cycling colour starts at 2. With `lines`, each
/// point is joined to the one before where both are on the screen. On more
/// threads than one, the orbit is run in blocks on the caller's thread
/// while the other threads plot the blocks before; an orbit that falls so
/// far off the screen that the drawing ends is drawn again on one thread,
/// to end where it ends, from a copy of `step` as it was given: a step
/// keeps its state as its own. Each point plotted is told to
/// `control.plotted`, where given.
template <typename Step>
void plot_orbit_3d(const View3d& view, const Corners& corners,
                   IndexPicture& picture, int64_t points, int64_t measured,
                   Point3 start, Step step, bool lines = false,
                   const DrawControl& control = DrawControl{}) {
  const Step first_step = step;
  View3dState state =
      start_view_3d(view, corners, picture.width, picture.height);
  state.lines = lines;
  state.plotted = control.plotted;
  // Points told one by one are plotted in order, on this thread.
  const int plotting =
      control.plotted ? 0 : plotting_threads(state, picture, control.threads);
  CyclingColor color{2, 0};
  Point3 p = start;
  int64_t k = 1;
  for (; k <= points && (k <= measured || plotting == 0); ++k) {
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
    if ((k & 0xfffff) == 0) {
      control.progress(static_cast<double>(k) / static_cast<double>(points));
    }
  }
  if (k > points) return;
  // Point k - 1 is p; point k and the rest are plotted in blocks.
  constexpr size_t kBlock = 16384;
  LatestPaint latest = latest_paint(state, picture, plotting);
  std::atomic<bool> ended{false};  // far off the screen
  Point3 last;
  bool have_last = false;
  stream_blocks<PointBlock>(
      latest.threads,
      [&](PointBlock& block) {
        block.points.clear();
        block.first = k;
        block.has_before = have_last;
        block.before = last;
        bool more = true;
        while (k <= points && block.points.size() < kBlock) {
          if (!step(p.x, p.y, p.z)) {
            more = false;
            break;
          }
          block.points.push_back(p);
          ++k;
        }
        if (!block.points.empty()) {
          last = block.points.back();
          have_last = true;
        }
        if ((block.first & 0xfffff) < kBlock) {
          control.progress(static_cast<double>(k - 1) /
                           static_cast<double>(points));
        }
        return more && k <= points;
      },
      [&](const PointBlock& block, int thread) {
        if (plot_block_3d(state, block, latest, thread)) return true;
        ended = true;
        return false;
      });
  if (ended) {
    picture = blank_picture(picture.width, picture.height);
    DrawControl one;
    one.progress = control.progress;
    plot_orbit_3d(view, corners, picture, points, measured, start, first_step,
                  lines, one);
    return;
  }
  paint_latest(state, latest, picture);
}

#endif  // VINTAREX_DRAWING_ORBIT_3D_H_
