// How an orbit written out step by step is split so that no call nests
// deeper than POV-Ray allows, whatever the iteration limit.
#ifndef VINTAREX_OUTPUT_ITERATION_PLAN_H_
#define VINTAREX_OUTPUT_ITERATION_PLAN_H_

#include <cstdint>
#include <vector>

/// POV-Ray 3.7 aborts without a message when user function calls nest
/// deeper than 1025 while it renders (measured, whatever the parameters:
/// 1025 render, 1026 abort; plans of 1024 by this count rendered, of 1026
/// aborted); the iteration keeps a small margin below that, since every
/// count that no longer fits the chain is run again for each value of the
/// state.
constexpr int kMostNestedCalls = 1020;

/// What the plan is made for.
struct IterationShape {
  int64_t counts = 0;       // counts to run: maxiter - 1, at least 1
  int steps_per_count = 1;  // tested steps of one count
  int state_values = 2;     // values of the state passed on between units
  int above = 0;            // calls nested above the top's first link
  int escape_depth = 1;     // calls nested in colouring an escaped point
};

/// A chain of step functions runs `chain` counts, each step calling the
/// next. A unit of level 0 is one run of the chain; a unit of level h + 1
/// runs `links` units of level h one after the other. Every unit but the
/// last is run once more for each value of the state it ends in, which
/// the next one starts from; each nests two calls. The top runs a unit of
/// the chain's last `partial` counts, then units[h] units of each level,
/// the highest first, and last the whole chain.
struct IterationPlan {
  int32_t chain = 1;
  int32_t links = 0;
  int32_t partial = 0;
  std::vector<int64_t> units;  // by level; empty when the chain is all
  int depth = 0;     // the most calls nested, those above the top included
  double steps = 0;  // steps evaluated for a point that never escapes
  // POV-Ray's machine instructions for one step, as written_iteration_plan()
  // estimates them from the functions' text; 0 where not estimated.
  double step_instructions = 0;
};

/// The plan that evaluates the fewest steps for a point that never escapes
/// and nests no more than kMostNestedCalls calls.
IterationPlan plan_iteration(const IterationShape& shape);

/// The counts one unit of `level` runs.
int64_t unit_counts(const IterationPlan& plan, int level);

#endif  // VINTAREX_OUTPUT_ITERATION_PLAN_H_
