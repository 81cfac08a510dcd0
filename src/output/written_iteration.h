// An orbit written out as POV-Ray functions, one per step, for what no
// pattern draws: another bailout, another formula, params= of a Mandelbrot
// set.
#ifndef VINTAREX_OUTPUT_WRITTEN_ITERATION_H_
#define VINTAREX_OUTPUT_WRITTEN_ITERATION_H_

#include <string>

#include "fractint/bailout.h"
#include "fractint/color_index.h"
#include "fractint/fractal_type.h"
#include "output/iteration_plan.h"

/// The function the pigment calls, with the point x, y, z of the pattern.
constexpr const char* kPointFunction = "vintarex_color";

/// The declarations of a written-out iteration and how it is split.
struct WrittenIteration {
  std::string declarations;  // ending with kPointFunction's
  IterationPlan plan;
};

/// Writes out Fractint's orbit of `type` under `rule` (its bailout and
/// loop, its colours of escaped points and of the inside) for maxiter 2 and
/// up: arrays of functions filled at parse time, one per tested step.
WrittenIteration written_iteration(const FractalType& type,
                                   const ColorRule& rule);

/// The plan written_iteration follows for `type` and `rule`.
IterationPlan written_iteration_plan(const FractalType& type,
                                     const ColorRule& rule);

#endif  // VINTAREX_OUTPUT_WRITTEN_ITERATION_H_
