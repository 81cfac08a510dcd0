// Runs an orbit program on doubles, operation by operation as POV-Ray
// evaluates the functions the include file declares.
#ifndef VINTAREX_FORMULA_ORBIT_EVAL_H_
#define VINTAREX_FORMULA_ORBIT_EVAL_H_

#include <cstdint>
#include <vector>

#include "formula/orbit.h"

/// The value of operation `op` on its operands, as POV-Ray computes it.
double apply_op(Op op, const double* operands);

/// Evaluates every node of `nodes` in order into `values`, the inputs from
/// `inputs` (by their index).
void evaluate_nodes(const std::vector<Node>& nodes,
                    const std::vector<double>& inputs,
                    std::vector<double>& values);

/// Where an orbit stopped.
struct OrbitStop {
  bool stopped = false;
  int32_t count = 0;    // the iteration's number, or the stop count's value
  double x = 0, y = 0;  // z when it stopped
};

/// Runs `orbit` from the point (x, y) for at most maxiter - 1 iterations.
OrbitStop run_orbit(const Orbit& orbit, double x, double y, int32_t maxiter);

#endif  // VINTAREX_FORMULA_ORBIT_EVAL_H_
