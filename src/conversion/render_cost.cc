#include "conversion/render_cost.h"

#include <cstdio>

namespace {

// A render of a 320x240 view of points that never stop is slow beyond a
// minute.
constexpr double kSlowViewSeconds = 60;
constexpr double kViewPoints = 320 * 240;

// What one of the machine instructions a step of a written-out orbit is
// estimated at costs POV-Ray 3.7 on a current core (measured: about 22 of
// them a nanosecond, some 0.07 microseconds for a step of the Mandelbrot
// set with the period check's comparison).
constexpr double kInstructionSeconds = 1 / 22e9;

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
  const double steps = plan.steps;
  const double point = steps * plan.step_instructions * kInstructionSeconds;
  if (point * kViewPoints <= kSlowViewSeconds) return;
  char text[400];
  std::snprintf(text, sizeof text,
                "\nfc=y writes out Fractint's orbit for maxiter=%d, which is "
                "slow to render: a point that %s takes %.0f steps, about %s, "
                "and a 320x240 view of such points about %s.\n",
                static_cast<int>(rule.maxiter),
                checks_period ? "neither escapes nor comes back to where it was"
                              : "never escapes",
                steps, duration_text(point).c_str(),
                duration_text(point * kViewPoints).c_str());
  warn(notes,
       "slow to render: maxiter=" + std::to_string(rule.maxiter) +
           " written out",
       text);
}
