// An orbit written out as POV-Ray functions, one per count, for what no
// pattern draws: a formula, another bailout, another type.
#ifndef VINTAREX_OUTPUT_WRITTEN_ITERATION_H_
#define VINTAREX_OUTPUT_WRITTEN_ITERATION_H_

#include <string>

#include "base/error.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "output/iteration_plan.h"

/// The function the pigment calls, with the point x, y, z of the pattern.
constexpr const char* kPointFunction = "vintarex_color";

/// The declarations of a written-out iteration and how it is split.
struct WrittenIteration {
  std::string declarations;  // ending with kPointFunction's
  IterationPlan plan;
};

/// The plan `orbit` is written out by under `rule`, or the error of an
/// orbit whose functions would need more parameters than POV-Ray takes.
Result<IterationPlan> written_iteration_plan(const Orbit& orbit,
                                             const ColorRule& rule);

/// The function of a view that is inside everywhere: maxiter below 2
/// lets no count escape.
WrittenIteration inside_everywhere(const ColorRule& rule);

/// Writes out `orbit` under `rule` (its colours of escaped points and of
/// the inside) for maxiter 2 and up by `plan`, which
/// written_iteration_plan() gave: arrays of functions filled at parse
/// time, one per count, each testing the orbit and calling the next.
WrittenIteration written_iteration(const Orbit& orbit, const ColorRule& rule,
                                   const IterationPlan& plan);

#endif  // VINTAREX_OUTPUT_WRITTEN_ITERATION_H_
