#include "drawing/lyapunov_orbit.h"

#include <vector>

#include "drawing/orbit_plot.h"
#include "formula/orbit_builder.h"

namespace {

// Where a population is taken to have overflowed.
constexpr double kOverflow = 100000.0;

}  // namespace

ColorRule lyapunov_rule(const LyapunovRun& run) {
  ColorRule rule;
  int64_t sequences = lyapunov_filter(run) + lyapunov_counted(run);
  if (sequences < 0) sequences = 0;
  if (sequences > INT32_MAX - 1) sequences = INT32_MAX - 1;
  rule.maxiter = static_cast<int32_t>(sequences) + 1;
  rule.inside_index = run.chaotic_color;
  return rule;
}

Orbit lyapunov_orbit(const LyapunovRun& run) {
  OrbitBuilder b;
  const std::vector<int> sequence =
      lyapunov_sequence(run.params.order, run.release);
  const int64_t filter = lyapunov_filter(run);
  const int64_t counted = lyapunov_counted(run);
  const int x = b.input(kPointX), y = b.input(kPointY);
  const int zero = b.constant(0), one = b.constant(1);
  // The state: the population, the sum of the logarithms and the
  // sequences run.
  int p = b.input(kFirstState), sum = b.input(kFirstState + 1),
      runs = b.input(kFirstState + 2);
  const int limit = b.constant(kOverflow);
  int overflow = zero;
  int product = one;
  for (int letter : sequence) {
    int rate = letter ? y : x;
    p = b.mul(b.mul(rate, p), b.sub(one, p));
    // 1 once a population has passed the limit.
    overflow = b.select(b.sub(limit, b.apply(Op::kAbs, p)), one, overflow);
    product = b.mul(
        product,
        b.apply(Op::kAbs, b.sub(rate, b.mul(b.mul(b.constant(2), rate), p))));
  }
  // Sequences before the filter's end are not counted.
  int is_counted =
      b.select(b.sub(runs, b.constant(static_cast<double>(filter))), zero, one);
  int next_sum = b.select(b.sub(is_counted, b.constant(0.5)), sum,
                          b.add(sum, b.apply(Op::kLn, product)));
  // A product of 0 in a counted sequence makes the pixel chaotic.
  int vanished = b.mul(is_counted, b.select4(product, zero, one, zero));
  int next_runs = b.add(runs, one);
  const int chaotic = b.constant(run.chaotic_color);
  int ended = b.select(
      b.sub(next_runs, b.constant(static_cast<double>(filter + counted))), zero,
      one);
  int stops =
      b.select(b.sub(b.add(overflow, vanished), b.constant(0.5)), ended, one);
  // The colour of a pixel that ran every sequence: its exponent's shade.
  double steps = static_cast<double>(sequence.size()) * counted;
  int mean = b.div(next_sum, b.constant(steps));
  int shade = run.log_map ? b.neg(mean) : b.sub(one, b.apply(Op::kExp, mean));
  int level =
      b.add(one, b.apply(Op::kTrunc, b.mul(shade, b.constant(kColors - 1))));
  const int top = b.constant(kColors - 1);
  level = b.select(b.sub(level, top), level, top);
  // A positive exponent is chaos.
  int shaded = b.select(b.sub(zero, next_sum), chaotic, level);
  int color = b.select(b.sub(b.add(overflow, vanished), b.constant(0.5)),
                       shaded, chaotic);
  Orbit orbit;
  orbit.start = {b.constant(run.params.population), zero, zero};
  orbit.next = {p, next_sum, next_runs};
  orbit.proceed = b.select(b.sub(stops, b.constant(0.5)), one, zero);
  orbit.stop_count = color;
  orbit.final_x = zero;
  orbit.final_y = zero;
  orbit.start_escape = zero;
  orbit.start_x = zero;
  orbit.start_y = zero;
  orbit.nodes = b.take();
  return orbit;
}
