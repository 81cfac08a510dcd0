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

/// Warns when the orbit written out by `plan` makes rendering slow: the
/// steps of a point that never stops (it never escapes, nor comes back to a
/// value it held when `checks_period`), and what a 320x240 view of such
/// points costs.
void report_slow_iteration(const IterationPlan& plan, const ColorRule& rule,
                           bool checks_period, Diagnostics& notes);

#endif  // VINTAREX_CONVERSION_RENDER_COST_H_
