#include "output/lean_orbit.h"

#include <cmath>
#include <utility>

#include "formula/orbit_builder.h"

namespace {

// Rebuilds an orbit's nodes one by one, each rewritten where it can be.
class Leaner {
 public:
  explicit Leaner(const std::vector<Node>& nodes) : old_(nodes) {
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

  // A choice by a choice between constants, written as one choice by the
  // inner one's condition: each constant picks the outer branch it leads
  // to, a number that is not one the last as it does in both. -1 where the
  // condition is no such choice.
  int choice_of_choice(Op op, const int* a) {
    const Node& inner = node(a[0]);
    if (inner.op != Op::kSelect && inner.op != Op::kSelect4) return -1;
    const int count = operand_count(inner.op);
    for (int k = 1; k < count; ++k) {
      if (!b_.is_constant(inner.args[k])) return -1;
    }
    auto pick = [&](int branch) {
      double v = b_.value_of(branch);
      if (v < 0) return a[1];
      if (op == Op::kSelect) return a[2];
      return v == 0 ? a[2] : a[3];
    };
    int picked[4] = {inner.args[0], -1, -1, -1};
    for (int k = 1; k < count; ++k) picked[k] = pick(inner.args[k]);
    return apply(inner.op, picked);
  }

  // Whether node `n` chooses between constants.
  bool is_choice_of_constants(int n) const {
    const Node& v = node(n);
    if (v.op != Op::kSelect && v.op != Op::kSelect4) return false;
    for (int k = 1; k < operand_count(v.op); ++k) {
      if (!b_.is_constant(v.args[k])) return false;
    }
    return true;
  }

  // An arithmetic operation on a choice between constants and constants,
  // as the choice between the operation's results on each branch; -1 for
  // any other.
  int into_choice(Op op, const int* a) {
    if (op != Op::kAdd && op != Op::kSub && op != Op::kMul && op != Op::kDiv &&
        op != Op::kNeg && op != Op::kAbs) {
      return -1;
    }
    const int count = operand_count(op);
    int choice = -1;
    for (int k = 0; k < count; ++k) {
      if (b_.is_constant(a[k])) continue;
      if (choice >= 0 || !is_choice_of_constants(a[k])) return -1;
      choice = k;
    }
    if (choice < 0) return -1;
    const Node inner = node(a[choice]);
    int branches[4] = {inner.args[0], -1, -1, -1};
    for (int k = 1; k < operand_count(inner.op); ++k) {
      int operands[4] = {a[0], a[1], -1, -1};
      operands[choice] = inner.args[k];
      branches[k] = b_.apply(op, operands[0], operands[1]);
    }
    return apply(inner.op, branches);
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

  // Whether node `n` is never -0: a sum is -0 only of two -0, a difference
  // a - b only for a = -0.
  bool never_minus_zero(int n) const {
    if (never_negative(n)) return true;
    const Node& v = node(n);
    switch (v.op) {
      case Op::kConstant:
        return !(v.value == 0 && std::signbit(v.value));
      case Op::kAdd:
        return never_minus_zero(v.args[0]) || never_minus_zero(v.args[1]);
      case Op::kSub:
        return never_minus_zero(v.args[0]);
      default:
        return false;
    }
  }

  const std::vector<Node>& old_;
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
                 &lean.start_escape, &lean.start_x, &lean.start_y}) {
    *n = leaner.renamed(*n);
  }
  lean.nodes = leaner.take();
  return lean;
}
