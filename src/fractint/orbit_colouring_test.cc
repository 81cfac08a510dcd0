#include "fractint/orbit_colouring.h"

#include <gtest/gtest.h>

#include <vector>

#include "entry_of.h"
#include "formula/orbit_builder.h"
#include "fractint/coloring_options.h"

namespace {

// Fractint's saves, count by count.
std::vector<int64_t> saves_count_by_count(const PeriodCheck& c,
                                          int64_t first_and, int32_t maxiter) {
  std::vector<int64_t> saves;
  int64_t mask = first_and;
  int incr = 1;
  for (int64_t k = c.from + 1; k < maxiter; ++k) {
    if ((k & mask) != 0) continue;
    saves.push_back(k);
    if (--incr == 0) {
      mask = 2 * mask + 1;
      incr = c.next_incr;
    }
  }
  return saves;
}

ColorRule rule_of(const char* items, int32_t maxiter) {
  return color_rule(read_coloring_options(entry_of(items)).value(), maxiter);
}

}  // namespace

TEST(CheckSaves, AreTheCountsFractintSavesAt) {
  struct Case {
    int64_t from, first_and;
    int next_incr;
    int32_t maxiter;
  } cases[] = {
      {9, 9, 4, 150},      {255, 9, 4, 5000},    {120, 16, 4, 150},
      {800, 16, 4, 1000},  {9, 9, 5, 200000},    {0, 9, 4, 2},
      {4000, 16, 4, 5000}, {32000, 9, 4, 32767},
  };
  for (const Case& c : cases) {
    PeriodCheck check;
    check.from = c.from;
    check.next_incr = c.next_incr;
    EXPECT_EQ(check_saves(check, c.first_and, c.maxiter),
              saves_count_by_count(check, c.first_and, c.maxiter))
        << c.from << " " << c.first_and << " " << c.maxiter;
  }
  // Past the counts of a large maxiter only the wide masks remain.
  PeriodCheck wide;
  wide.from = 9;
  EXPECT_LT(check_saves(wide, 9, INT32_MAX).size(), 200u);
}

// A pixel drawn alone starts the check as after a point inside: at once,
// from 255 under an inside mode, from (maxiter / 5) * 4 under period; not
// at all where the check is off, for zmag and startrail too.
TEST(LonePixelCheck, StartsAsAfterAPointInside) {
  struct Case {
    const char* items;
    int32_t maxiter;
    bool checks;
    int64_t from;
    double tolerance;
  } cases[] = {
      {"", 150, true, 9, 0.01 / 2},
      {"periodicity=3", 150000, true, 11, 0.01 / 8},
      {"periodicity=-1", 150, true, 9, 0.01 / 2},
      {"inside=atan", 1000, true, 255, 0.01 / 2},
      {"inside=period", 1000, true, 800, 0.01 / 2},
      {"inside=period", 10, true, 9, 0.01 / 2},
      {"periodicity=0 inside=period", 1000, false, 0, 0},
      {"inside=zmag", 1000, false, 0, 0},
      {"inside=startrail", 1000, false, 0, 0},
  };
  for (const Case& c : cases) {
    std::optional<PeriodCheck> check =
        lone_pixel_check(rule_of(c.items, c.maxiter), 0.01);
    ASSERT_EQ(check.has_value(), c.checks) << c.items;
    if (!check) continue;
    EXPECT_EQ(check->from, c.from) << c.items;
    EXPECT_DOUBLE_EQ(check->tolerance, c.tolerance) << c.items;
  }
}

// A check that saves nothing before maxiter still compares, with the 0 it
// starts from.
TEST(ColouredOrbit, TakesACheckWithoutSaves) {
  ColorRule rule = rule_of("periodicity=-1", 10);
  OrbitColouring colouring;
  colouring.rule = rule;
  colouring.check = lone_pixel_check(rule, 0.01);
  ASSERT_TRUE(colouring.check);
  ASSERT_TRUE(check_saves(*colouring.check, 9, 10).empty());
  Orbit orbit;
  OrbitBuilder b;
  // z <- z / 2 from the point: it comes close to 0.
  int x = b.input(kFirstState), y = b.input(kFirstState + 1);
  int half = b.constant(0.5);
  orbit.start = {b.input(kPointX), b.input(kPointY)};
  orbit.next = {b.mul(x, half), b.mul(y, half)};
  orbit.final_x = orbit.next[0];
  orbit.final_y = orbit.next[1];
  orbit.proceed = b.constant(1);
  orbit.start_escape = b.constant(0);
  orbit.start_x = orbit.start[0];
  orbit.start_y = orbit.start[1];
  orbit.nodes = b.take();
  Orbit coloured = coloured_orbit(orbit, colouring);
  EXPECT_GE(coloured.caught, 0);
  EXPECT_GE(coloured.stops_inside, 0);
}
