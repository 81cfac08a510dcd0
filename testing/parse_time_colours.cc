/*
 * Gathers one group of expressions for each drawing, has POV-Ray evaluate them all in a single
 * run, and then compares the flat list of values with the model, so both loops must visit drawings
 * and points in the same order.
 */
#include "parse_time_colours.h"

#include <gtest/gtest.h>

#include <cmath>

#include "output/number_format.h"
#include "output/written_iteration.h"
#include "povray.h"
#include "sandbox.h"

void expect_model_colours(const std::string& povray,
                          const std::vector<OrbitDrawing>& drawings) {
  std::vector<ParseGroup> groups;
  for (const OrbitDrawing& d : drawings) {
    Result<IterationPlan> plan = written_iteration_plan(d.orbit, d.view.rule);
    ASSERT_TRUE(plan.ok()) << d.label;
    ParseGroup group{
        written_iteration(d.orbit, d.view.rule, plan.value()).declarations, {}};
    for (Point p : d.points) {
      group.expressions.push_back(std::string(kPointFunction) + "(" +
                                  exact_to_string(p.x) + ", " +
                                  exact_to_string(p.y) + ", 0)");
    }
    groups.push_back(group);
  }
  Sandbox box;
  ParsedValues parsed = evaluate_at_parse(povray, box.dir(), groups);
  ASSERT_FALSE(parsed.values.empty()) << parsed.log;
  size_t value = 0;
  for (const OrbitDrawing& drawing : drawings) {
    // The orbit's own colours: the mirror is the pigment's, not the
    // orbit's.
    OrbitDrawing d = drawing;
    d.view.mirror = Mirror{};
    for (Point p : d.points) {
      // Checked before each read, since `value` runs on across all drawings and is never reset.
      ASSERT_LT(value, parsed.values.size()) << parsed.log;
      // Index k covers the values from k/256 up to (k+1)/256: 0.5 gives 128, and 0.999 gives 255.
      EXPECT_EQ(static_cast<int>(std::floor(parsed.values[value++] * 256)),
                fractint_index_at(d.view, p))
          << d.label << " at " << p.x << "," << p.y;
    }
  }
}
