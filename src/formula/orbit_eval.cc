/*
 * Runs an orbit program in doubles. run_orbit() evaluates all nodes once for the start values,
 * then once per iteration, copying the next values back into the state inputs. It ends at the
 * first stop or when the iterations run out.
 */
#include "formula/orbit_eval.h"

#include <cmath>

double apply_op(Op op, const double* a) {
  switch (op) {
    // These have no operands; evaluate_nodes() fills in their values itself.
    case Op::kConstant:
    case Op::kInput:
      return 0;
    case Op::kAdd:
      return a[0] + a[1];
    case Op::kSub:
      return a[0] - a[1];
    case Op::kMul:
      return a[0] * a[1];
    case Op::kDiv:
      return a[0] / a[1];
    case Op::kNeg:
      return -a[0];
    case Op::kSelect:
      return a[0] < 0 ? a[1] : a[2];
    case Op::kSelect4:
      return a[0] < 0 ? a[1] : a[0] == 0 ? a[2] : a[3];
    case Op::kSin:
      return std::sin(a[0]);
    case Op::kCos:
      return std::cos(a[0]);
    case Op::kSinh:
      return std::sinh(a[0]);
    case Op::kCosh:
      return std::cosh(a[0]);
    case Op::kExp:
      return std::exp(a[0]);
    case Op::kLn:
      return std::log(a[0]);
    case Op::kSqrt:
      return std::sqrt(a[0]);
    case Op::kAtan2:
      return std::atan2(a[0], a[1]);
    case Op::kFloor:
      return std::floor(a[0]);
    case Op::kCeil:
      return std::ceil(a[0]);
    case Op::kTrunc:
      return std::trunc(a[0]);
    case Op::kAbs:
      return std::fabs(a[0]);
  }
  return 0;
}

void evaluate_nodes(const std::vector<Node>& nodes,
                    const std::vector<double>& inputs,
                    std::vector<double>& values) {
  // Operands come before the nodes that use them.
  values.resize(nodes.size());
  for (size_t k = 0; k < nodes.size(); ++k) {
    const Node& node = nodes[k];
    if (node.op == Op::kConstant) {
      values[k] = node.value;
    } else if (node.op == Op::kInput) {
      values[k] = inputs[node.input];
    } else {
      double operands[4] = {0, 0, 0, 0};
      for (int j = 0; j < operand_count(node.op); ++j) {
        operands[j] = values[node.args[j]];
      }
      values[k] = apply_op(node.op, operands);
    }
  }
}

OrbitStop run_orbit(const Orbit& orbit, double x, double y, int32_t maxiter) {
  // The state inputs are 0 in the first evaluation, of which only the start nodes are used.
  std::vector<double> inputs(kFirstState + orbit.start.size(), 0.0);
  inputs[kPointX] = x;
  inputs[kPointY] = y;
  std::vector<double> values;
  evaluate_nodes(orbit.nodes, inputs, values);
  // Flags are 1 or 0, so 0.5 parts them.
  if (values[orbit.start_escape] >= 0.5) {
    return OrbitStop{true, 1, values[orbit.start_x], values[orbit.start_y]};
  }
  for (size_t i = 0; i < orbit.start.size(); ++i) {
    inputs[kFirstState + i] = values[orbit.start[i]];
  }
  // The count stays below maxiter: 150 allows at most 149 iterations, and 1 allows none.
  for (int32_t count = 1; count < maxiter; ++count) {
    evaluate_nodes(orbit.nodes, inputs, values);
    if (values[orbit.proceed] < 0.5) {
      // The conversion drops any fraction of the node's value.
      int32_t counted = orbit.stop_count >= 0
                            ? static_cast<int32_t>(values[orbit.stop_count])
                            : count;
      return OrbitStop{true, counted, values[orbit.final_x],
                       values[orbit.final_y]};
    }
    // All values were computed before any input changes, so each next value sees the old state.
    // `next` must be as long as `start`, which sized the inputs.
    for (size_t i = 0; i < orbit.next.size(); ++i) {
      inputs[kFirstState + i] = values[orbit.next[i]];
    }
  }
  // Reached when no iteration stopped the orbit.
  return OrbitStop{};
}
