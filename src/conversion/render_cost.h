// What rendering an orbit written out costs POV-Ray, and the warning of an
// orbit slow to render.
#ifndef VINTAREX_CONVERSION_RENDER_COST_H_
#define VINTAREX_CONVERSION_RENDER_COST_H_

#include <string>

#include "base/diagnostics.h"
#include "fractint/color_index.h"
#include "output/iteration_plan.h"

/// A duration in milliseconds, seconds, minutes, hours or days, whichever
/// reads best.
std::string duration_text(double seconds);

/// Warns when the orbit written out by `plan` makes rendering slow, a
/// 320x240 view of points that never stop (they never escape, nor come
/// back to a value they held when `checks_period`) over a minute: the
/// steps of such a point, by the instructions of each, and what the view
/// costs.
void report_slow_iteration(const IterationPlan& plan, const ColorRule& rule,
                           bool checks_period, Diagnostics& notes);

#endif  // VINTAREX_CONVERSION_RENDER_COST_H_
