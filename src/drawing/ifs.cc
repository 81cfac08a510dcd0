#include "drawing/ifs.h"

#include "drawing/orbit_plot.h"

IndexPicture draw_ifs(IfsRun run, const Corners& corners, int width,
                      int height) {
  IndexPicture picture = blank_picture(width, height);
  if (run.maps.empty()) return picture;
  const ScreenMap map = screen_map(corners, width, height);
  const int64_t points = orbit_points(run.maxiter);
  const int last = static_cast<int>(run.maps.size()) - 1;
  double x = 0, y = 0;
  int chosen = 0;
  // The start is not plotted: each point is the image of the one before.
  auto step = [&](double& px, double& py) {
    double r = next_random(run.random) / 32767.0;
    int k = 0;
    double sum = run.maps[0].p;
    while (sum < r && k < last) sum += run.maps[++k].p;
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
    plot_orbit(map, picture, points, x, y, step, [&](uint8_t* pixel) {
      if (pixel) *pixel = static_cast<uint8_t>(chosen % kColors + 1);
    });
  } else {
    plot_orbit(map, picture, points, x, y, step, HitPaint{});
  }
  return picture;
}
