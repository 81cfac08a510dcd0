#include "output/lean_orbit.h"

#include <cmath>
#include <utility>

#include "formula/orbit_builder.h"

namespace {

// The deepest choices between constants folded into what they choose.
constexpr int kLargestTree = 4;

// Rebuilds an orbit's nodes one by one, each rewritten where it can be.
class Leaner {
 public:
  explicit Leaner(const std::vector<Node>& nodes) {
    renamed_.reserve(nodes.size());
    for (const Node& node : nodes) renamed_.push_back(rebuilt(node));
  }

  int renamed(int n) const { return n < 0 ? n : renamed_[n]; }
  std::vector<Node> take() { return b_.take(); }

 private:
  const Node& node(int n) const { return b_.nodes()[n]; }
  int arg(int n, int k) const { return node(n).args[k]; }

  int rebuilt(const Node& old) {
    if (old.op == Op::kConstant) return b_.constant(old.value);
    if (old.op == Op::kInput) return b_.input(old.input);
    int a[4] = {-1, -1, -1, -1};
    for (int k = 0; k < operand_count(old.op); ++k)
      a[k] = renamed_[old.args[k]];
    return apply(old.op, a);
  }

  int apply(Op op, int* a) {
    if (int folded = into_choice(op, a); folded >= 0) return folded;
    switch (op) {
      case Op::kSelect:
      case Op::kSelect4:
        if (int folded = choice_of_choice(op, a); folded >= 0) return folded;
        if (int turned = by_the_value(op, a); turned >= 0) return turned;
        break;
      case Op::kAdd:
        // x + 0 is x except for x = -0, which it makes +0.
        if (b_.is_constant(a[1], 0.0) && never_minus_zero(a[0])) return a[0];
        if (b_.is_constant(a[0], 0.0) && never_minus_zero(a[1])) return a[1];
        if (a[1] < a[0]) std::swap(a[0], a[1]);
        // n + n is exactly 2 n, and writes n once.
        if (a[0] == a[1] && operand_count(node(a[0]).op) > 0) {
          int twice[4] = {b_.constant(2), a[0], -1, -1};
          return apply(Op::kMul, twice);
        }
        break;
      case Op::kMul:
        if (a[0] == a[1]) {
          const int root = sign_free(a[0]);
          return b_.mul(root, root);
        }
        if (a[1] < a[0]) std::swap(a[0], a[1]);
        break;
      default:
        break;
    }
    return b_.apply(op, a[0], a[1], a[2], a[3]);
  }

  // A choice by choices between constants, written as those choices by
  // their own conditions: each constant picks the outer branch it leads
  // to, a number that is not one the last as it does in both. -1 where the
  // condition is no such choice.
  int choice_of_choice(Op op, const int* a) {
    if (!is_constant_tree(a[0], kLargestTree)) return -1;
    return with_leaves(a[0], [&](int leaf) {
      double v = b_.value_of(leaf);
      if (v < 0) return a[1];
      if (op == Op::kSelect) return a[2];
      return v == 0 ? a[2] : a[3];
    });
  }

  // select(0 - x, p, p, q) as select(x, q, p): 0 - x is 0 or above where x
  // is 0 or below (either 0 included) and below 0 where x is above it;
  // only a number that is not one chooses otherwise, q there and p here,
  // and so the same where both are not a number when x is not.
  int by_the_value(Op op, const int* a) {
    if (op != Op::kSelect4 || a[1] != a[2]) return -1;
    const Node& c = node(a[0]);
    if (c.op != Op::kSub || !b_.is_constant(c.args[0], 0.0)) return -1;
    const int x = c.args[1];
    if (!not_a_number_with(a[1], x) || !not_a_number_with(a[3], x)) return -1;
    int chosen[4] = {x, a[3], a[1], -1};
    return apply(Op::kSelect, chosen);
  }

  // Whether node `n` is not a number wherever node `x` is not: x itself,
  // or an operation that gives no number of an operand that is none.
  bool not_a_number_with(int n, int x) const {
    if (n == x) return true;
    const Node& v = node(n);
    switch (v.op) {
      case Op::kConstant:
      case Op::kInput:
      case Op::kSelect:
      case Op::kSelect4:
        return false;
      default:
        for (int k = 0; k < operand_count(v.op); ++k) {
          if (not_a_number_with(v.args[k], x)) return true;
        }
        return false;
    }
  }

  // Whether node `n` chooses, by choices nested at most `depth` deep,
  // between constants.
  bool is_constant_tree(int n, int depth) const {
    const Node& v = node(n);
    if (depth == 0 || (v.op != Op::kSelect && v.op != Op::kSelect4)) {
      return false;
    }
    for (int k = 1; k < operand_count(v.op); ++k) {
      if (!b_.is_constant(v.args[k]) &&
          !is_constant_tree(v.args[k], depth - 1)) {
        return false;
      }
    }
    return true;
  }

  // The choices of the constant tree `n` with each constant replaced by
  // `leaf` of it.
  template <typename Leaf>
  int with_leaves(int n, const Leaf& leaf) {
    if (b_.is_constant(n)) return leaf(n);
    const Node v = node(n);
    int branches[4] = {v.args[0], -1, -1, -1};
    for (int k = 1; k < operand_count(v.op); ++k) {
      branches[k] = with_leaves(v.args[k], leaf);
    }
    return apply(v.op, branches);
  }

  // An arithmetic operation on a constant tree and constants, as the tree
  // of the operation's results on each constant; -1 for any other.
  int into_choice(Op op, const int* a) {
    if (op != Op::kAdd && op != Op::kSub && op != Op::kMul && op != Op::kDiv &&
        op != Op::kNeg && op != Op::kAbs) {
      return -1;
    }
    const int count = operand_count(op);
    int choice = -1;
    for (int k = 0; k < count; ++k) {
      if (b_.is_constant(a[k])) continue;
      if (choice >= 0 || !is_constant_tree(a[k], kLargestTree)) return -1;
      choice = k;
    }
    if (choice < 0) return -1;
    return with_leaves(a[choice], [&](int leaf) {
      int operands[2] = {a[0], a[1]};
      operands[choice] = leaf;
      return b_.apply(op, operands[0], operands[1]);
    });
  }

  // The value whose square is the square of `n`: under |a| and -a, and
  // 0 - a, which is -a but for the sign of a zero.
  int sign_free(int n) const {
    for (;;) {
      const Node& v = node(n);
      if (v.op == Op::kAbs || v.op == Op::kNeg) {
        n = v.args[0];
      } else if (v.op == Op::kSub && b_.is_constant(v.args[0]) &&
                 b_.value_of(v.args[0]) == 0) {
        n = v.args[1];
      } else {
        return n;
      }
    }
  }

  // Whether node `n` is never below 0 and never -0 (a number that is not
  // one may be).
  bool never_negative(int n) const {
    const Node& v = node(n);
    switch (v.op) {
      case Op::kConstant:
        return !std::signbit(v.value);
      case Op::kAbs:
      case Op::kExp:
      case Op::kCosh:
        return true;
      case Op::kMul:
        return v.args[0] == v.args[1] ||
               (never_negative(v.args[0]) && never_negative(v.args[1]));
      case Op::kAdd:
      case Op::kDiv:
        return never_negative(v.args[0]) && never_negative(v.args[1]);
      case Op::kSqrt:
        return never_negative(v.args[0]);
      default:
        return false;
    }
  }

  // Whether node `n` is a constant other than 0.
  bool never_zero(int n) const {
    return b_.is_constant(n) && b_.value_of(n) != 0;
  }

  // Whether node `n` is never -0: a sum is -0 only of two -0, a difference
  // a - b only for a = -0 and b = +0.
  bool never_minus_zero(int n) const {
    if (never_negative(n)) return true;
    const Node& v = node(n);
    switch (v.op) {
      case Op::kConstant:
        return !(v.value == 0 && std::signbit(v.value));
      case Op::kAdd:
        return never_minus_zero(v.args[0]) || never_minus_zero(v.args[1]);
      case Op::kSub:
        return never_minus_zero(v.args[0]) || never_zero(v.args[1]);
      default:
        return false;
    }
  }

  OrbitBuilder b_;
  std::vector<int> renamed_;
};

}  // namespace

Orbit lean_orbit(const Orbit& orbit) {
  Leaner leaner(orbit.nodes);
  Orbit lean = orbit;
  for (int& n : lean.start) n = leaner.renamed(n);
  for (int& n : lean.next) n = leaner.renamed(n);
  for (int* n : {&lean.proceed, &lean.final_x, &lean.final_y, &lean.stop_count,
                 &lean.start_escape, &lean.start_x, &lean.start_y,
                 &lean.start_from_x, &lean.start_from_y, &lean.stops_inside,
                 &lean.inside_index, &lean.caught, &lean.end_inside_index,
                 &lean.start_stops_inside, &lean.start_inside_index}) {
    *n = leaner.renamed(*n);
  }
  for (int& n : lean.escape_values) n = leaner.renamed(n);
  for (int& n : lean.start_escape_values) n = leaner.renamed(n);
  lean.nodes = leaner.take();
  return lean;
}
