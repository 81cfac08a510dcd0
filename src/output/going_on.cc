#include "output/going_on.h"

#include <map>
#include <set>

#include "formula/orbit_builder.h"

namespace {

// Whether node `n` is always 1 or 0.
bool is_truth(const std::vector<Node>& nodes, int n) {
  const Node& node = nodes[n];
  switch (node.op) {
    case Op::kConstant:
      return node.value == 0 || node.value == 1;
    case Op::kMul:
      return is_truth(nodes, node.args[0]) && is_truth(nodes, node.args[1]);
    case Op::kSelect:
      return is_truth(nodes, node.args[1]) && is_truth(nodes, node.args[2]);
    case Op::kSelect4:
      return is_truth(nodes, node.args[1]) && is_truth(nodes, node.args[2]) &&
             is_truth(nodes, node.args[3]);
    default:
      return false;
  }
}

bool is_zero(const Node& node) {
  return node.op == Op::kConstant && node.value == 0;
}

// The conditions under which `proceed` is 0: `negative` those it is 0
// for wherever they are negative, `not_positive` wherever they are negative
// or 0. select(c, 0, p) is 0 for c < 0 and p for c >= 0 or not a number,
// so p's conditions count too, as those of select(c, 0, 0, p) do; a
// product of two truths is 0 where either is.
struct StopConditions {
  std::set<int> negative, not_positive;
};

void stop_conditions(const std::vector<Node>& nodes, int proceed,
                     StopConditions& conditions) {
  const Node& node = nodes[proceed];
  if (node.op == Op::kSelect && is_zero(nodes[node.args[1]])) {
    conditions.negative.insert(node.args[0]);
    stop_conditions(nodes, node.args[2], conditions);
  } else if (node.op == Op::kSelect4 && is_zero(nodes[node.args[1]]) &&
             is_zero(nodes[node.args[2]])) {
    conditions.not_positive.insert(node.args[0]);
    stop_conditions(nodes, node.args[3], conditions);
  } else if (node.op == Op::kMul && is_truth(nodes, node.args[0]) &&
             is_truth(nodes, node.args[1])) {
    stop_conditions(nodes, node.args[0], conditions);
    stop_conditions(nodes, node.args[1], conditions);
  }
}

// Rewrites nodes with every choice by a stop condition taken as the branch
// the orbit goes on by.
class GoingOnRewriter {
 public:
  GoingOnRewriter(const std::vector<Node>& nodes, StopConditions conditions)
      : b_(nodes), conditions_(std::move(conditions)) {}

  int rewritten(int n) {
    if (n < 0) return n;
    auto done = rewritten_.find(n);
    if (done != rewritten_.end()) return done->second;
    const Node node = b_.nodes()[n];
    int result = n;
    const int chosen = going_on_branch(node);
    if (chosen >= 0) {
      result = rewritten(chosen);
    } else if (node.op != Op::kConstant && node.op != Op::kInput) {
      int a[4] = {-1, -1, -1, -1};
      bool changed = false;
      for (int k = 0; k < operand_count(node.op); ++k) {
        a[k] = rewritten(node.args[k]);
        changed = changed || a[k] != node.args[k];
      }
      if (changed) result = b_.apply(node.op, a[0], a[1], a[2], a[3]);
    }
    rewritten_[n] = result;
    return result;
  }

  std::vector<Node> take() { return b_.take(); }

 private:
  // The operand a choice takes where the orbit goes on, or -1: the last
  // for a condition that goes on only above 0 (or not a number), and
  // select()'s for one that goes on from 0 up.
  int going_on_branch(const Node& node) const {
    if (node.op != Op::kSelect && node.op != Op::kSelect4) return -1;
    const int c = node.args[0];
    if (conditions_.not_positive.count(c)) {
      return node.args[operand_count(node.op) - 1];
    }
    if (node.op == Op::kSelect && conditions_.negative.count(c)) {
      return node.args[2];
    }
    return -1;
  }

  OrbitBuilder b_;
  StopConditions conditions_;
  std::map<int, int> rewritten_;
};

}  // namespace

GoingOn going_on(const Orbit& orbit) {
  StopConditions conditions;
  stop_conditions(orbit.nodes, orbit.proceed, conditions);
  GoingOn g{orbit, orbit.final_x, orbit.final_y};
  if (conditions.negative.empty() && conditions.not_positive.empty()) {
    return g;
  }
  GoingOnRewriter r(orbit.nodes, conditions);
  for (int& n : g.orbit.next) n = r.rewritten(n);
  g.x = r.rewritten(orbit.final_x);
  g.y = r.rewritten(orbit.final_y);
  g.orbit.nodes = r.take();
  return g;
}
