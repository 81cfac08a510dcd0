#include "output/orbit_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Nodes written by hand, so that no simplification comes between a case
// and its text: a, b and c are named values.
class Nodes {
 public:
  Nodes() {
    for (const char* name : {"a", "b", "c"}) {
      Node n;
      n.op = Op::kInput;
      n.input = static_cast<int>(nodes_.size()) + 2;
      names_[add(n)] = name;
    }
  }
  int constant(double value) {
    Node n;
    n.value = value;
    return add(n);
  }
  int apply(Op op, int x, int y = -1, int z = -1) {
    Node n;
    n.op = op;
    n.args[0] = x;
    n.args[1] = y;
    n.args[2] = z;
    return add(n);
  }
  std::string text(int n) const { return node_text(nodes_, n, names_); }
  const std::vector<Node>& nodes() const { return nodes_; }
  const NodeNames& names() const { return names_; }

 private:
  int add(const Node& n) {
    nodes_.push_back(n);
    return static_cast<int>(nodes_.size()) - 1;
  }
  std::vector<Node> nodes_;
  NodeNames names_;
};

// POV-Ray evaluates a chain from the left, drops x + 0, x - 0 and x * 1,
// takes x / c as x times 1/c, and folds two constants side by side in a
// chain: every text is the same operations on the same values.
TEST(OrbitCode, WritesTheSameOperationsInLongChainsWithConstantsLast) {
  const int a = 0, b = 1, c = 2;
  struct Case {
    const char* expected;
    int (*build)(Nodes&);
  };
  const Case cases[] = {
      {"a * a - b * b - 0.80000000000000004",
       [](Nodes& n) {
         return n.apply(Op::kAdd, n.constant(-0.8),
                        n.apply(Op::kSub, n.apply(Op::kMul, a, a),
                                n.apply(Op::kMul, b, b)));
       }},
      {"a * 2 * b + 0.156",
       [](Nodes& n) {
         return n.apply(
             Op::kAdd, n.constant(0.156),
             n.apply(Op::kMul, b, n.apply(Op::kMul, n.constant(2), a)));
       }},
      // 0 + x keeps its 0 first, where x + 0 would be dropped; 0 + (x + y)
      // is (0 + x) + y.
      {"0 + c + a * b",
       [](Nodes& n) {
         return n.apply(Op::kAdd, n.constant(0),
                        n.apply(Op::kAdd, c, n.apply(Op::kMul, a, b)));
       }},
      {"a + 0", [](Nodes& n) { return n.apply(Op::kAdd, a, n.constant(0)); }},
      // No two constants side by side, nor a difference moved into a sum.
      {"(a + 2) + 3",
       [](Nodes& n) {
         return n.apply(Op::kAdd, n.apply(Op::kAdd, a, n.constant(2)),
                        n.constant(3));
       }},
      {"a - (b - c)",
       [](Nodes& n) { return n.apply(Op::kSub, a, n.apply(Op::kSub, b, c)); }},
      {"a - b + 2",
       [](Nodes& n) {
         return n.apply(Op::kSub, n.apply(Op::kSub, a, b), n.constant(-2));
       }},
      // A quotient keeps its divisor as it was, a product its factors in
      // parentheses where they are sums.
      {"a * b / (-3)",
       [](Nodes& n) {
         return n.apply(Op::kDiv, n.apply(Op::kMul, a, b), n.constant(-3));
       }},
      {"a / (b * c)",
       [](Nodes& n) { return n.apply(Op::kDiv, a, n.apply(Op::kMul, b, c)); }},
      {"(a + b) * c",
       [](Nodes& n) { return n.apply(Op::kMul, n.apply(Op::kAdd, a, b), c); }},
      {"(-(a - b))",
       [](Nodes& n) { return n.apply(Op::kNeg, n.apply(Op::kSub, a, b)); }},
  };
  for (const Case& k : cases) {
    Nodes n;
    EXPECT_EQ(n.text(k.build(n)), k.expected);
  }
}

// Arguments that choose by one condition are chosen once, before the call.
TEST(OrbitCode, TestsAChoiceOfSeveralArgumentsOnce) {
  Nodes n;
  const int a = 0, b = 1, c = 2;
  int x = n.apply(Op::kSelect, a, b, c);
  int y = n.apply(Op::kSelect, a, c, b);
  EXPECT_EQ(call_text(n.nodes(), "f", "z", {x, y, c}, n.names()),
            "select(a,\n      f(z, b, c, c),\n      f(z, c, b, c))");
  EXPECT_EQ(call_text(n.nodes(), "f", "", {x, c}, n.names()),
            "f(select(a, b, c), c)");
}

}  // namespace
