/*
 * Adds nodes to a program while keeping it small. apply() first looks for an operand that already
 * is the result, then works out operations on constants with the same apply_op() that runs an
 * orbit, and only then adds a node. add_node() returns the old index for a node it already knows,
 * so equal indices mean equal values.
 */
#include "formula/orbit_builder.h"

#include <cstring>

#include "formula/orbit_eval.h"

namespace {

// Comparing bits tells -0 from +0 and lets a NaN match itself, which == would not.
unsigned long long bits_of(double value) {
  unsigned long long bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

int operand_count(Op op) {
  switch (op) {
    case Op::kConstant:
    case Op::kInput:
      return 0;
    case Op::kAdd:
    case Op::kSub:
    case Op::kMul:
    case Op::kDiv:
    case Op::kAtan2:
      return 2;
    case Op::kSelect:
      return 3;
    case Op::kSelect4:
      return 4;
    // The operations left are functions of one operand; a new one with more needs its own case.
    default:
      return 1;
  }
}

OrbitBuilder::OrbitBuilder(std::vector<Node> nodes) {
  // Operand indices are taken as they stand, so the list must hold no node twice, as is true of
  // one a builder made.
  for (const Node& node : nodes) add_node(node);
}

int OrbitBuilder::constant(double value) {
  Node node;
  node.op = Op::kConstant;
  node.value = value;
  return add_node(node);
}

int OrbitBuilder::input(int index) {
  Node node;
  node.op = Op::kInput;
  node.input = index;
  return add_node(node);
}

bool OrbitBuilder::is_constant(int n, double value) const {
  return nodes_[n].op == Op::kConstant &&
         bits_of(nodes_[n].value) == bits_of(value);
}

std::optional<int> OrbitBuilder::simplified(Op op, const int* a) const {
  switch (op) {
    case Op::kAdd:
      // x + -0 is x for every x, -0 included; x + 0 is not.
      if (is_constant(a[1], -0.0)) return a[0];
      if (is_constant(a[0], -0.0)) return a[1];
      break;
    case Op::kSub:
      // Only +0 will do: -0 - (-0) is +0, not -0.
      if (is_constant(a[1], 0.0)) return a[0];
      break;
    case Op::kMul:
      if (is_constant(a[1], 1.0)) return a[0];
      if (is_constant(a[0], 1.0)) return a[1];
      break;
    case Op::kDiv:
      if (is_constant(a[1], 1.0)) return a[0];
      break;
    case Op::kNeg:
      if (nodes_[a[0]].op == Op::kNeg) return nodes_[a[0]].args[0];
      break;
    case Op::kSelect:
      if (a[1] == a[2]) return a[1];
      // A NaN condition fails the comparison and gives a[2], as in apply_op().
      if (is_constant(a[0])) return value_of(a[0]) < 0 ? a[1] : a[2];
      break;
    case Op::kSelect4: {
      if (a[1] == a[2] && a[2] == a[3]) return a[1];
      if (!is_constant(a[0])) break;
      double v = value_of(a[0]);
      return v < 0 ? a[1] : v == 0 ? a[2] : a[3];
    }
    default:
      break;
  }
  return std::nullopt;
}

int OrbitBuilder::apply(Op op, int a, int b, int c, int d) {
  const int args[4] = {a, b, c, d};
  if (std::optional<int> same = simplified(op, args)) return *same;
  const int count = operand_count(op);
  bool constant_operands = true;
  double values[4] = {0, 0, 0, 0};
  for (int k = 0; k < count; ++k) {
    if (!is_constant(args[k])) constant_operands = false;
    // Read for other nodes too, but used only when all operands are constants.
    values[k] = nodes_[args[k]].value;
  }
  if (constant_operands) return constant(apply_op(op, values));
  Node node;
  node.op = op;
  for (int k = 0; k < count; ++k) node.args[k] = args[k];
  return add_node(node);
}

int OrbitBuilder::add_node(const Node& node) {
  auto key = std::make_tuple(static_cast<int>(node.op), bits_of(node.value),
                             node.input, node.args[0], node.args[1],
                             node.args[2], node.args[3]);
  auto found = known_.find(key);
  if (found != known_.end()) return found->second;
  nodes_.push_back(node);
  int index = static_cast<int>(nodes_.size()) - 1;
  known_.emplace(key, index);
  return index;
}
