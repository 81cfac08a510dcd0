#include "conversion/sampled_index.h"

#include <algorithm>

#include "formula/orbit_eval.h"

int sampled_index(const Orbit& orbit, const ColorRule& rule, double x, double y,
                  int64_t& operations, int64_t most) {
  const int64_t per_step = std::max<int64_t>(1, orbit.nodes.size());
  const int64_t left = std::max<int64_t>(0, most - operations) / per_step;
  if (left < rule.maxiter) {
    // An iteration limit in the billions would hold one point for minutes:
    // the orbit is run as far as the operations left allow.
    OrbitStop stop = run_orbit(
        orbit, x, y, static_cast<int32_t>(std::max<int64_t>(left, 1)));
    if (!stop.stopped || stop.count >= left) {
      operations = most;
      return -1;
    }
  }
  OrbitStop stop = run_orbit(orbit, x, y, rule.maxiter);
  operations += per_step * (stop.stopped ? std::max<int64_t>(stop.count, 1)
                                         : int64_t{rule.maxiter});
  if (!stop.stopped) return rule.inside_index;
  return escaped_color_index(rule, stop.count, stop.x, stop.y);
}
