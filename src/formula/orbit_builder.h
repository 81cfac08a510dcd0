// Builds the nodes of an orbit program: each operation once, with the
// operations on constants worked out.
#ifndef VINTAREX_FORMULA_ORBIT_BUILDER_H_
#define VINTAREX_FORMULA_ORBIT_BUILDER_H_

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "formula/orbit.h"

/// Adds nodes to a program, giving an operation that has been added before
/// the node it already has. Operations whose operands are all constants
/// become constants, and a few that change nothing (x + -0, x - 0, x * 1,
/// x / 1, a select whose choice is known) give their operand.
class OrbitBuilder {
 public:
  OrbitBuilder() = default;
  /// A builder that adds to the nodes of a program.
  explicit OrbitBuilder(std::vector<Node> nodes);

  int constant(double value);
  int input(int index);
  int apply(Op op, int a, int b = -1, int c = -1, int d = -1);

  int add(int a, int b) { return apply(Op::kAdd, a, b); }
  int sub(int a, int b) { return apply(Op::kSub, a, b); }
  int mul(int a, int b) { return apply(Op::kMul, a, b); }
  int div(int a, int b) { return apply(Op::kDiv, a, b); }
  int neg(int a) { return apply(Op::kNeg, a); }
  int select(int a, int b, int c) { return apply(Op::kSelect, a, b, c); }
  int select4(int a, int b, int c, int d) {
    return apply(Op::kSelect4, a, b, c, d);
  }

  /// Whether node `n` is the constant `value` (-0 and +0 told apart).
  bool is_constant(int n, double value) const;
  bool is_constant(int n) const { return nodes_[n].op == Op::kConstant; }
  double value_of(int n) const { return nodes_[n].value; }
  const std::vector<Node>& nodes() const { return nodes_; }

  /// The nodes added, to be moved into an Orbit.
  std::vector<Node> take() { return std::move(nodes_); }
  size_t size() const { return nodes_.size(); }

 private:
  int add_node(const Node& node);
  std::optional<int> simplified(Op op, const int* args) const;

  std::vector<Node> nodes_;
  // Nodes by operation, operands and value bits.
  std::map<std::tuple<int, unsigned long long, int, int, int, int, int>, int>
      known_;
};

#endif  // VINTAREX_FORMULA_ORBIT_BUILDER_H_
