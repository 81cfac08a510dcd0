/*
 * Turns an orbit program's nodes into a flat list of instructions and runs it on an array of
 * doubles. One layout has to serve both the starting registers and the lowering, since
 * instructions carry bare register numbers. Nodes are marked from the roots whose values are
 * needed, then lowered; the inputs must be in the first registers before the code runs, and each
 * root's value is read from its register afterwards.
 */
#include "formula/register_code.h"

#include <algorithm>
#include <cmath>

#include "formula/orbit_eval.h"

RegisterLayout RegisterLayout::of_nodes(const std::vector<Node>& nodes,
                                        int32_t inputs) {
  RegisterLayout layout;
  // A negative count is taken as 0. Asked for 2 inputs with a node that reads input 4, the layout
  // ends up with 5.
  layout.inputs = std::max(inputs, 0);
  for (const Node& node : nodes) {
    if (node.op == Op::kInput && node.input >= layout.inputs) {
      layout.inputs = node.input + 1;
    }
  }
  return layout;
}

std::vector<double> initial_registers(const std::vector<Node>& nodes,
                                      const RegisterLayout& layout) {
  std::vector<double> registers(layout.size(nodes), 0.0);
  for (size_t k = 0; k < nodes.size(); ++k) {
    if (nodes[k].op == Op::kConstant) {
      // With 3 inputs, the constant at node 5 sits in register 8. No instruction from
      // lower_nodes() writes there, so it is still in place for another run.
      registers[layout.inputs + k] = nodes[k].value;
    }
  }
  return registers;
}

void mark_operands(const std::vector<Node>& nodes, int root,
                   std::vector<char>& wanted) {
  // A root of -1, an absent value in an Orbit, marks nothing. A root marked by an earlier call has
  // its operands marked too, so several roots can share one vector.
  if (root < 0 || root >= static_cast<int>(nodes.size()) || wanted[root]) {
    return;
  }
  // Operands come before the nodes that read them, so one walk down from
  // the root finds them all.
  wanted[root] = 1;
  for (int k = root; k >= 0; --k) {
    if (!wanted[k]) continue;
    const Node& node = nodes[k];
    for (int j = 0; j < operand_count(node.op); ++j) wanted[node.args[j]] = 1;
  }
}

// Keeping the nodes' order fills each register before it is read. `wanted` must include the
// operands of its nodes, as mark_operands() leaves it, or a stale value is read.
std::vector<Instruction> lower_nodes(const std::vector<Node>& nodes,
                                     const RegisterLayout& layout,
                                     const std::vector<char>& wanted) {
  std::vector<Instruction> code;
  for (size_t k = 0; k < nodes.size(); ++k) {
    const Node& node = nodes[k];
    if (!wanted[k] || node.op == Op::kConstant || node.op == Op::kInput) {
      continue;
    }
    Instruction in;
    in.op = node.op;
    in.out = layout.of(nodes, static_cast<int>(k));
    const int count = operand_count(node.op);
    // Unused operands read the instruction's own register: any register
    // will do, and this one is at hand.
    for (int j = 0; j < 4; ++j) {
      in.args[j] = j < count ? layout.of(nodes, node.args[j]) : in.out;
    }
    code.push_back(in);
  }
  return code;
}

void run_code(const std::vector<Instruction>& code, double* r) {
  // The same operations as apply_op(), written out so that each one is
  // a load or two, the operation and a store.
  for (const Instruction& in : code) {
    const double a = r[in.args[0]];
    double v;
    switch (in.op) {
      case Op::kAdd:
        v = a + r[in.args[1]];
        break;
      case Op::kSub:
        v = a - r[in.args[1]];
        break;
      case Op::kMul:
        v = a * r[in.args[1]];
        break;
      case Op::kDiv:
        v = a / r[in.args[1]];
        break;
      case Op::kNeg:
        v = -a;
        break;
      case Op::kSelect:
        v = a < 0 ? r[in.args[1]] : r[in.args[2]];
        break;
      case Op::kSelect4:
        // -0 counts as equal to 0 and takes the middle choice; NaN fails both comparisons and
        // takes the last.
        v = a < 0 ? r[in.args[1]] : a == 0 ? r[in.args[2]] : r[in.args[3]];
        break;
      case Op::kSin:
        v = std::sin(a);
        break;
      case Op::kCos:
        v = std::cos(a);
        break;
      case Op::kSinh:
        v = std::sinh(a);
        break;
      case Op::kCosh:
        v = std::cosh(a);
        break;
      case Op::kExp:
        v = std::exp(a);
        break;
      case Op::kLn:
        v = std::log(a);
        break;
      case Op::kSqrt:
        v = std::sqrt(a);
        break;
      case Op::kAtan2:
        v = std::atan2(a, r[in.args[1]]);
        break;
      case Op::kFloor:
        v = std::floor(a);
        break;
      case Op::kCeil:
        v = std::ceil(a);
        break;
      case Op::kTrunc:
        v = std::trunc(a);
        break;
      case Op::kAbs:
        v = std::fabs(a);
        break;
      default: {
        // An operation without a case of its own here still computes as
        // apply_op() computes it.
        const double operands[4] = {a, r[in.args[1]], r[in.args[2]],
                                    r[in.args[3]]};
        v = apply_op(in.op, operands);
        break;
      }
    }
    r[in.out] = v;
  }
}
