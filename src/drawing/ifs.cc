#include "drawing/ifs.h"

#include "drawing/orbit_plot.h"

namespace {

// Points of a 3-D attractor that only measure its extent.
constexpr int64_t kMeasuredPoints = 100;

// The map the chaos game picks: the first whose running sum of
// probabilities reaches a random number from 0 to 1.
template <typename Map>
size_t pick(const std::vector<Map>& maps, RandomState& random) {
  const double r = next_random(random) / 32767.0;
  const size_t last = maps.size() - 1;
  size_t k = 0;
  double sum = maps[0].p;
  while (sum < r && k < last) sum += maps[++k].p;
  return k;
}

// The attractor of maps of space, seen through the run's 3-D view; the
// start (0, 0, 0) is not plotted.
IndexPicture draw_ifs_3d(IfsRun run, const Corners& corners, int width,
                         int height, const PointSink* plotted) {
  IndexPicture picture = blank_picture(width, height);
  View3dState state = start_view_3d(run.view_3d, corners, width, height);
  state.plotted = plotted;
  const int64_t points = orbit_points(run.maxiter);
  Point3 p;
  for (int64_t n = 1; n <= points; ++n) {
    const size_t k = pick(run.maps_3d, run.random);
    const std::array<float, 12>& m = run.maps_3d[k].m;
    p = {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[9],
         m[3] * p.x + m[4] * p.y + m[5] * p.z + m[10],
         m[6] * p.x + m[7] * p.y + m[8] * p.z + m[11]};
    if (n <= kMeasuredPoints) {
      measure_view_3d(state, p);
      if (n == kMeasuredPoints) {
        finish_view_3d(state, run.view_3d, corners, width, height);
      }
      continue;
    }
    const bool on =
        run.color_by_map
            ? plot_point_3d(state, p, static_cast<int>(k % kColors + 1),
                            picture)
            : plot_hit_3d(state, p, picture);
    if (!on) break;
  }
  return picture;
}

}  // namespace

IndexPicture draw_ifs(IfsRun run, const Corners& corners, int width, int height,
                      const Progress& progress, const PointSink* plotted) {
  if (!run.maps_3d.empty()) {
    return draw_ifs_3d(std::move(run), corners, width, height, plotted);
  }
  IndexPicture picture = blank_picture(width, height);
  if (run.maps.empty()) return picture;
  const ScreenMap map = screen_map(corners, width, height);
  const int64_t points = orbit_points(run.maxiter);
  double x = 0, y = 0;
  size_t chosen = 0;
  // The start is not plotted: each point is the image of the one before.
  auto step = [&](double& px, double& py) {
    const size_t k = pick(run.maps, run.random);
    const IfsMap& m = run.maps[k];
    double nx = m.a * px + m.b * py + m.e;
    double ny = m.c * px + m.d * py + m.f;
    px = nx;
    py = ny;
    chosen = k;
    return true;
  };
  step(x, y);
  if (run.color_by_map) {
    plot_orbit(
        map, picture, points, x, y, step,
        [&](uint8_t* pixel) {
          if (pixel) *pixel = static_cast<uint8_t>(chosen % kColors + 1);
        },
        progress);
  } else {
    plot_orbit(map, picture, points, x, y, step, HitPaint{}, progress);
  }
  return picture;
}
