#include "conversion/sampled_index.h"

#include <algorithm>

#include "formula/orbit_eval.h"

int sampled_index(const Orbit& orbit, const ColorRule& rule, double x, double y,
                  int64_t& operations) {
  const int64_t per_step = std::max<int64_t>(1, orbit.nodes.size());
  OrbitStop stop = run_orbit(orbit, x, y, rule.maxiter);
  operations += per_step * (stop.stopped ? std::max<int64_t>(stop.count, 1)
                                         : int64_t{rule.maxiter});
  if (!stop.stopped) return rule.inside_index;
  return escaped_color_index(rule, stop.count, stop.x, stop.y);
}
