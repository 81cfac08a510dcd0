/*
 * Runs the orbit at each border pixel of the picture's grid and keeps the smallest positive count
 * among the orbits that stop.
 */
#include "conversion/border_count.h"

#include "formula/orbit_eval.h"
#include "fractint/formula_entry.h"

int64_t least_border_count(const Orbit& orbit, const Corners& corners,
                           int width, int height, int32_t maxiter) {
  const ScreenGrid g = screen_grid(corners, width, height);
  int64_t least = 0;
  auto visit = [&](int c, int r) {
    double x = g.origin.re + c * g.column.re + r * g.row.re;
    double y = g.origin.im + c * g.column.im + r * g.row.im;
    OrbitStop stop = run_orbit(orbit, x, y, maxiter);
    // Zero in least means none found yet, so the first positive count replaces it.
    if (stop.stopped && stop.count > 0 && (least == 0 || stop.count < least)) {
      least = stop.count;
    }
  };
  for (int c = 0; c < width; ++c) {
    visit(c, 0);
    visit(c, height - 1);
  }
  // The corners were visited with the rows above.
  for (int r = 1; r + 1 < height; ++r) {
    visit(0, r);
    visit(width - 1, r);
  }
  return least;
}
