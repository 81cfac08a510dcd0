#include "output/iteration_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The counts a plan runs: its first part, its units and the whole chain.
int64_t counts_run(const IterationPlan& plan) {
  int64_t counts = plan.partial + plan.chain;
  for (size_t h = 0; h < plan.units.size(); ++h) {
    counts += plan.units[h] * unit_counts(plan, static_cast<int>(h));
  }
  return counts;
}

}  // namespace

TEST(PlanIteration, AShortOrbitIsOneChain) {
  IterationShape shape;
  shape.counts = 149;
  shape.above = 2;
  shape.escape_depth = 3;
  IterationPlan plan = plan_iteration(shape);
  EXPECT_EQ(plan.chain, 149);
  EXPECT_EQ(plan.partial, 0);
  EXPECT_TRUE(plan.units.empty());
  // Above, the top's call, 149 steps and the colouring of an escape.
  EXPECT_EQ(plan.depth, 2 + 1 + 149 + 3);
  EXPECT_EQ(plan.steps, 149);
}

TEST(PlanIteration, ALongerOneRunsMostOfItInTheLastChain) {
  IterationShape shape;
  shape.counts = 999;
  shape.state_values = 4;
  shape.above = 2;
  IterationPlan plan = plan_iteration(shape);
  // The first counts are run once for the escape and once for each of
  // the four values of the state they end in.
  EXPECT_EQ(plan.partial + plan.chain, 999);
  EXPECT_LT(plan.partial, 10);
  EXPECT_EQ(plan.steps, 5.0 * plan.partial + plan.chain);
  EXPECT_LE(plan.depth, kMostNestedCalls);
}

// Whatever the limit, the plan runs every count and nests no deeper than
// POV-Ray allows.
TEST(PlanIteration, EveryLimitFitsTheNesting) {
  for (int steps_per_count : {1, 2}) {
    for (int state_values : {2, 4}) {
      std::vector<int64_t> limits = {int64_t{INT32_MAX} - 1};
      for (int64_t counts = 1; counts < INT32_MAX; counts = counts * 3 + 7) {
        limits.push_back(counts);
        limits.push_back(counts + 1);
      }
      for (int64_t c : limits) {
        IterationShape shape{c, steps_per_count, state_values, 4, 16};
        IterationPlan plan = plan_iteration(shape);
        EXPECT_EQ(counts_run(plan), c) << c;
        EXPECT_LE(plan.depth, kMostNestedCalls) << c;
        EXPECT_GE(plan.steps, static_cast<double>(steps_per_count) * c) << c;
      }
    }
  }
}
