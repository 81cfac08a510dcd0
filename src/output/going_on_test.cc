/*
 * Checks that going_on can simplify an orbit's next state without changing a value that counts.
 * Each case builds a small node graph for proceed and the next state, and the test evaluates the
 * nodes before and after the rewrite on every pair of the listed inputs. The orbit value is
 * compared for all pairs, the next state only where proceed is 1.
 */
#include "output/going_on.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "formula/orbit_builder.h"
#include "formula/orbit_eval.h"

namespace {

// The byte comparison tells 0.0 from -0.0, which == would call equal. Two NaNs count as the same
// whatever their bits, since no NaN equals another by ==.
bool same_bits(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Case {
  const char* name;
  // Sets the orbit's proceed and its next state (one value), which the
  // orbit value is too, from the inputs x and y.
  std::function<void(OrbitBuilder&, int x, int y, Orbit&)> build;
  bool rewritten;  // whether the next state loses a choice
};

// Wherever the orbit goes on, its next state and orbit value are those it
// had, for inputs of every kind; where it stops, its orbit value is kept.
TEST(GoingOn, TheSameValuesWhereTheOrbitGoesOn) {
  const Case cases[] = {
      {"stops at 0 and below, as the quartic's square",
       [](OrbitBuilder& b, int x, int y, Orbit& o) {
         // Going on needs c above 0, so only the last arm, z, of the next state's choice by c can
         // be reached. With x = 1.5 and y = -2.25, c is 1.75, z is 0 and the orbit goes on.
         int c = b.sub(b.constant(4), b.mul(x, x));
         int z = b.add(b.mul(x, x), y);
         o.proceed =
             b.select4(c, b.constant(0), b.constant(0),
                       b.select4(b.sub(b.constant(4), b.mul(z, z)),
                                 b.constant(0), b.constant(0), b.constant(1)));
         o.next = {b.select4(c, x, x, z)};
       },
       true},
      {"stops below 0, a choice by it",
       [](OrbitBuilder& b, int x, int y, Orbit& o) {
         int c = b.sub(x, y);
         o.proceed = b.select(c, b.constant(0), b.constant(1));
         o.next = {b.select(c, y, b.mul(x, y))};
       },
       true},
      {"stops below 0, a choice of three by it stays",
       [](OrbitBuilder& b, int x, int y, Orbit& o) {
         // Going on rules out only a negative c. At x = y = 3, c is 0 and the next state is x = 3,
         // not the product 9, so two arms remain possible.
         int c = b.sub(x, y);
         o.proceed = b.select(c, b.constant(0), b.constant(1));
         o.next = {b.select4(c, y, x, b.mul(x, y))};
       },
       false},
      {"a product of two truths",
       [](OrbitBuilder& b, int x, int y, Orbit& o) {
         // The product is 1 only if both factors are, which settles both choices: x = 1.5, y = 3
         // gives 1.5 + 3.
         int c = b.sub(x, b.constant(1)), d = b.sub(y, b.constant(2));
         o.proceed =
             b.mul(b.select(c, b.constant(0), b.constant(1)),
                   b.select4(d, b.constant(0), b.constant(0), b.constant(1)));
         o.next = {b.add(b.select(c, y, x), b.select(d, x, y))};
       },
       true},
      {"goes on where the condition is negative: nothing rewritten",
       [](OrbitBuilder& b, int x, int y, Orbit& o) {
         int c = b.sub(x, y);
         o.proceed = b.select(c, b.constant(1), b.constant(0));
         o.next = {b.select(c, y, x)};
       },
       false},
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Squaring 1e200 overflows to infinity, and inf - inf makes a condition itself NaN.
  const double values[] = {0.0,   -0.0, 1.5,  -2.25,       3,
                           1e200, inf,  -inf, std::nan("")};
  for (const Case& c : cases) {
    OrbitBuilder b;
    Orbit orbit;
    int x = b.input(kPointX), y = b.input(kPointY);
    c.build(b, x, y, orbit);
    orbit.final_x = orbit.final_y = orbit.next[0];
    orbit.nodes = b.take();
    GoingOn g = going_on(orbit);
    // These are node indices, not values: a different index shows that the next state was
    // rewritten.
    EXPECT_EQ(g.orbit.next[0] != orbit.next[0], c.rewritten) << c.name;
    EXPECT_EQ(g.orbit.final_x, orbit.final_x) << c.name;
    std::vector<double> before, after;
    for (double vx : values) {
      for (double vy : values) {
        evaluate_nodes(orbit.nodes, {vx, vy}, before);
        evaluate_nodes(g.orbit.nodes, {vx, vy}, after);
        EXPECT_TRUE(same_bits(before[orbit.final_x], after[orbit.final_x]))
            << c.name << " at " << vx << ", " << vy;
        // Where the orbit stops, the rewritten next state may differ, so the checks below would be
        // wrong there.
        if (before[orbit.proceed] != 1) continue;
        EXPECT_TRUE(same_bits(before[orbit.next[0]], after[g.orbit.next[0]]))
            << c.name << " at " << vx << ", " << vy;
        EXPECT_TRUE(same_bits(before[orbit.final_x], after[g.x]))
            << c.name << " at " << vx << ", " << vy;
      }
    }
  }
}

}  // namespace
