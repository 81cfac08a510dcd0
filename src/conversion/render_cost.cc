#include "conversion/render_cost.h"

#include <cstdio>

namespace {

// Steps of a written-out orbit that a point that never stops may take
// before a render becomes slow: about a millisecond a point, over a minute
// for a 320x240 view.
constexpr double kSlowSteps = 10000;

// What one step of a written-out orbit costs POV-Ray 3.7 on a current core
// (measured: 0.1 microseconds of processor time a step, a little more with
// the period check's comparison).
constexpr double kStepSeconds = 1e-7;

}  // namespace

std::string duration_text(double seconds) {
  static const struct {
    double length;
    const char* unit;
  } kUnits[] = {{86400, "days"}, {3600, "hours"}, {60, "minutes"}};
  char text[64];
  for (const auto& unit : kUnits) {
    if (seconds >= 2 * unit.length) {
      std::snprintf(text, sizeof text, "%.0f %s", seconds / unit.length,
                    unit.unit);
      return text;
    }
  }
  if (seconds >= 2) {
    std::snprintf(text, sizeof text, "%.0f seconds", seconds);
  } else {
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1000);
  }
  return text;
}

void report_slow_iteration(const IterationPlan& plan, const ColorRule& rule,
                           bool checks_period, Diagnostics& notes) {
  double steps = plan.steps;
  if (steps <= kSlowSteps) return;
  char text[400];
  std::snprintf(text, sizeof text,
                "\nfc=y writes out Fractint's orbit for maxiter=%d, which is "
                "slow to render: a point that %s takes %.0f steps, about %s, "
                "and a 320x240 view of such points about %s.\n",
                static_cast<int>(rule.maxiter),
                checks_period ? "neither escapes nor comes back to where it was"
                              : "never escapes",
                steps, duration_text(steps * kStepSeconds).c_str(),
                duration_text(steps * kStepSeconds * 320 * 240).c_str());
  warn(notes,
       "slow to render: maxiter=" + std::to_string(rule.maxiter) +
           " written out",
       text);
}
