#include "output/iteration_plan.h"

#include <algorithm>

namespace {

constexpr int kMostLevels = 8;
constexpr int32_t kMostLinks = 128;

// Nested calls of a unit of each level, and steps it evaluates for a point
// that never escapes, up to `levels`.
struct UnitCosts {
  std::vector<int> depth;
  std::vector<double> steps;
};

UnitCosts unit_costs(const IterationShape& s, int32_t chain, int32_t links,
                     int levels) {
  UnitCosts c;
  c.depth.push_back(s.steps_per_count * chain + s.escape_depth);
  c.steps.push_back(static_cast<double>(s.steps_per_count) * chain);
  for (int h = 1; h <= levels; ++h) {
    c.depth.push_back(2 * links + c.depth.back());
    c.steps.push_back(links * (1.0 + s.state_values) * c.steps.back());
  }
  return c;
}

// Fills in the depth and the steps of a plan whose chain, links, partial
// unit and units are set.
void measure(const IterationShape& s, IterationPlan& plan) {
  int levels = static_cast<int>(plan.units.size()) - 1;
  UnitCosts c = unit_costs(s, plan.chain, plan.links, std::max(levels, 0));
  const double reread = 1.0 + s.state_values;
  int64_t link = 0;
  int64_t depth = 0;
  double steps = 0;
  if (plan.partial > 0) {
    link = 1;
    depth = s.above + 2 + int64_t{s.steps_per_count} * plan.partial +
            s.escape_depth;
    steps = reread * s.steps_per_count * plan.partial;
  }
  for (int h = levels; h >= 0; --h) {
    if (plan.units[h] == 0) continue;
    link += plan.units[h];
    // The last unit of the group is the deepest.
    depth = std::max(depth, s.above + 2 * link + c.depth[h]);
    steps += plan.units[h] * reread * c.steps[h];
  }
  depth = std::max(depth, s.above + 2 * link + 1 + c.depth[0]);
  plan.depth = static_cast<int>(std::min<int64_t>(depth, INT32_MAX));
  plan.steps = steps + c.steps[0];
}

// The plan with a chain of `chain` counts (at most the counts) and
// `levels` levels of `links` links, the remaining units run by the top as
// the highest level's.
IterationPlan plan_with(const IterationShape& s, int32_t chain, int32_t links,
                        int levels) {
  IterationPlan plan;
  plan.chain = chain;
  plan.links = links;
  int64_t rest = s.counts - chain;
  plan.partial = static_cast<int32_t>(rest % chain);
  int64_t units = rest / chain;
  for (int h = 0; h < levels; ++h) {
    plan.units.push_back(units % links);
    units /= links;
  }
  plan.units.push_back(units);
  while (!plan.units.empty() && plan.units.back() == 0) plan.units.pop_back();
  measure(s, plan);
  return plan;
}

bool better(const IterationPlan& a, const IterationPlan& b) {
  if (a.depth > kMostNestedCalls) return false;
  if (b.depth > kMostNestedCalls) return true;
  if (a.steps != b.steps) return a.steps < b.steps;
  return a.depth < b.depth;
}

}  // namespace

IterationPlan plan_iteration(const IterationShape& s) {
  // The longest chain that fits at all.
  int64_t fits =
      (kMostNestedCalls - s.above - s.escape_depth - 3) / s.steps_per_count;
  int32_t longest =
      static_cast<int32_t>(std::max<int64_t>(1, std::min(fits, s.counts)));
  IterationPlan best = plan_with(s, longest, 2, 0);
  for (int32_t chain = longest; chain >= 1; --chain) {
    IterationPlan plan = plan_with(s, chain, 2, 0);
    if (better(plan, best)) best = plan;
  }
  if (best.depth <= kMostNestedCalls) return best;
  // Too many units for one level: chains of every 8th length, levels of
  // links.
  for (int levels = 1; levels <= kMostLevels; ++levels) {
    for (int32_t chain = longest; chain >= 8; chain -= 8) {
      for (int32_t links = 2; links <= kMostLinks; ++links) {
        // A unit of the highest level alone nests this deep, more with
        // more links.
        if (s.above + 2 * links * levels + s.steps_per_count * chain +
                s.escape_depth >
            kMostNestedCalls) {
          break;
        }
        IterationPlan plan = plan_with(s, chain, links, levels);
        if (plan.units.size() == static_cast<size_t>(levels) + 1 &&
            better(plan, best)) {
          best = plan;
        }
      }
    }
    if (best.depth <= kMostNestedCalls) return best;
  }
  return best;
}

int64_t unit_counts(const IterationPlan& plan, int level) {
  int64_t counts = plan.chain;
  for (int h = 0; h < level; ++h) counts *= plan.links;
  return counts;
}
