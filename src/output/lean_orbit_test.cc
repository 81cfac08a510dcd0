/*
 * Builds small node programs, rewrites them with lean_orbit() and checks that each lean result
 * takes exactly the expected number of operations and still gives the same bits. One table drives
 * the test: a case builds a value from two inputs, which becomes the only next value of an Orbit
 * and is evaluated before and after the rewrite at each pair of sample inputs. Some cases expect
 * an operation to stay, because dropping it would change the sign of a zero.
 */
#include "output/lean_orbit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "formula/orbit_builder.h"
#include "formula/orbit_eval.h"

namespace {

// The operations node `root` is computed with.
int operations(const std::vector<Node>& nodes, int root) {
  // Walks down the operands from root, so nodes the rewrite left unused do not count, and the set
  // makes a shared node count once.
  std::set<int> seen;
  std::vector<int> stack = {root};
  while (!stack.empty()) {
    int n = stack.back();
    stack.pop_back();
    if (!seen.insert(n).second) continue;
    for (int k = 0; k < operand_count(nodes[n].op); ++k) {
      stack.push_back(nodes[n].args[k]);
    }
  }
  int count = 0;
  for (int n : seen) count += operand_count(nodes[n].op) > 0 ? 1 : 0;
  return count;
}

bool same_bits(double a, double b) {
  // Two NaNs agree whatever their payload; memcmp tells -0 from +0, which == would not.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Case {
  const char* name;
  // The value, from the inputs a and b.
  std::function<int(OrbitBuilder&, int a, int b)> build;
  int operations;  // of the lean value
};

// Each value made lean has its operations, and the value of the program
// it came from for inputs of every kind: zeros of both signs, infinities,
// a number that is not one, and numbers large enough to overflow.
TEST(LeanOrbit, FewerOperationsForTheSameBits) {
  const Case cases[] = {
      {"a choice by a choice of constants",
       [](OrbitBuilder& b, int x, int y) {
         // With x y = 20 the difference is -4, stops is 1 and the result 0; the lean form picks
         // that 0 straight from the sign of 16 - x y, leaving a product, a difference and one
         // choice.
         int stops = b.select4(b.sub(b.constant(16), b.mul(x, y)),
                               b.constant(1), b.constant(1), b.constant(0));
         return b.select4(stops, b.constant(0), b.constant(1), b.constant(0));
       },
       3},
      {"a truth less a half, chosen by",
       [](OrbitBuilder& b, int x, int y) {
         int stops = b.select4(b.sub(x, y), b.constant(1), b.constant(1),
                               b.constant(0));
         return b.select(b.sub(stops, b.constant(0.5)), x, y);
       },
       2},
      {"a truth of nested choices less a half, chosen by",
       [](OrbitBuilder& b, int x, int y) {
         int inner = b.select4(y, b.constant(0), b.constant(1), b.constant(1));
         int stops = b.select4(x, b.constant(0), inner, b.constant(1));
         return b.select(b.sub(stops, b.constant(0.5)), x, y);
       },
       2},
      {"x + 0 of a difference from a constant other than 0",
       [](OrbitBuilder& b, int x, int y) {
         int v = b.sub(b.mul(x, y), b.constant(0.6));
         return b.add(v, b.constant(0));
       },
       2},
      {"x + 0 of a value never -0",
       [](OrbitBuilder& b, int x, int y) {
         int v = b.add(b.sub(b.mul(x, x), b.mul(y, y)), y);
         return b.add(v, b.constant(0));
       },
       4},
      {"x + 0 of a value that may be -0 stays",
       [](OrbitBuilder& b, int x, int y) {
         // Where x and y are both -0 their sum is -0 and adding 0 makes it +0, so the addition has
         // to stay.
         return b.add(b.add(x, y), b.constant(0));
       },
       2},
      {"x + 0 of a difference that may be -0 stays",
       [](OrbitBuilder& b, int x, int y) {
         return b.add(b.sub(x, y), b.constant(0));
       },
       2},
      {"squares of |a| and of 0 - a",
       [](OrbitBuilder& b, int x, int y) {
         int ax = b.apply(Op::kAbs, x);
         int my = b.sub(b.constant(0), y);
         return b.sub(b.mul(ax, ax), b.mul(my, my));
       },
       3},
      {"a b + b a",
       [](OrbitBuilder& b, int x, int y) {
         // One operand order makes both products a single node m, and m + m becomes 2 m: two
         // multiplications.
         return b.add(b.mul(x, y), b.mul(y, x));
       },
       2},
      {"n + n of a leaf stays",
       [](OrbitBuilder& b, int x, int) { return b.add(x, x); }, 1},
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {0.0,     -0.0, 1.5,  -2.25,       1e200,
                           -3e-320, inf,  -inf, std::nan("")};
  for (const Case& c : cases) {
    OrbitBuilder b;
    Orbit orbit;
    int x = b.input(kPointX), y = b.input(kPointY);
    orbit.next = {c.build(b, x, y)};
    orbit.nodes = b.take();
    Orbit lean = lean_orbit(orbit);
    EXPECT_EQ(operations(lean.nodes, lean.next[0]), c.operations) << c.name;
    std::vector<double> before, after;
    for (double vx : values) {
      for (double vy : values) {
        evaluate_nodes(orbit.nodes, {vx, vy}, before);
        evaluate_nodes(lean.nodes, {vx, vy}, after);
        // The two programs number their nodes differently, so each result is read at its own
        // index.
        EXPECT_TRUE(same_bits(before[orbit.next[0]], after[lean.next[0]]))
            << c.name << " at " << vx << ", " << vy;
      }
    }
  }
}

}  // namespace
