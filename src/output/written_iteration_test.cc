#include "output/written_iteration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fractint/coloring_options.h"
#include "fractint/type_orbit.h"
#include "fractint_picture.h"
#include "output/number_format.h"
#include "povray.h"
#include "sandbox.h"

namespace {

class WrittenIterationInPovray : public ::testing::Test {
 protected:
  void SetUp() override {
    povray_ = find_povray();
    if (povray_.empty()) GTEST_SKIP() << "povray is not on the PATH";
  }
  std::string povray_;
};

// An entry's items, and points of the plane to colour: a grid over a
// rectangle and some points of their own.
struct Case {
  std::string items;
  double left, right, bottom, top;
  std::vector<Point> points;
};

std::vector<Point> points_of(const Case& c) {
  std::vector<Point> points = c.points;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 7; ++col) {
      points.push_back({c.left + (c.right - c.left) * col / 6,
                        c.bottom + (c.top - c.bottom) * row / 4});
    }
  }
  return points;
}

// Colours every point of each case as POV-Ray evaluates the written-out
// orbit at parse time, and compares each with the model of Fractint's
// picture.
void expect_fractint_colours(const std::string& povray,
                             const std::vector<Case>& cases) {
  std::vector<ParseGroup> groups;
  for (const Case& c : cases) {
    std::string text = "corners=-2/2/-1.5/1.5 " + c.items;
    FractintView view = fractint_view(text).value();
    ParseGroup group{
        written_iteration(type_orbit(*view.type_formula, view.rule).value(),
                          view.rule)
            .declarations,
        {}};
    for (Point p : points_of(c)) {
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
  for (const Case& c : cases) {
    FractintView view =
        fractint_view("corners=-2/2/-1.5/1.5 " + c.items).value();
    for (Point p : points_of(c)) {
      EXPECT_EQ(static_cast<int>(std::floor(parsed.values[value++] * 256)),
                fractint_index_at(view, p))
          << c.items << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(WrittenIterationInPovray, EachBailoutTestFormulaAndColouring) {
  expect_fractint_colours(
      povray_,
      {
          {"type=mandel bailout=16 maxiter=150", -2.2, 1, -1.3, 1.3, {}},
          {"type=mandel bailoutest=real maxiter=100", -2.2, 1, -1.3, 1.3, {}},
          {"type=mandel bailoutest=imag maxiter=100", -2.2, 1, -1.3, 1.3, {}},
          {"type=mandel bailoutest=or maxiter=100", -2.2, 1, -1.3, 1.3, {}},
          {"type=mandel bailoutest=and maxiter=100", -2.2, 1, -1.3, 1.3, {}},
          {"type=mandel bailoutest=manh bailout=9 maxiter=100",
           -2.2,
           1,
           -1.3,
           1.3,
           {}},
          {"type=mandel bailoutest=manr maxiter=100", -2.2, 1, -1.3, 1.3, {}},
          // The general loop tests z1: the corners escape there.
          {"type=julia params=-0.8/0.156 bailoutest=or maxiter=100",
           -2,
           2,
           -1.5,
           1.5,
           {{1.9, 1.4}}},
          {"type=julia params=-0.8/0.156 bailout=9 outside=summ maxiter=100",
           -2,
           2,
           -1.5,
           1.5,
           {{1.9, 1.4}}},
          {"type=julia params=-0.8/0.156 bailout=9 decomp=16 maxiter=100",
           -2,
           2,
           -1.5,
           1.5,
           {{1.9, 1.4}, {-1.5, 1.1}}},
          {"type=mandel4 outside=real maxiter=100", -1.5, 1.2, -1.1, 1.1, {}},
          {"type=julia4 params=0.6/0.55 decomp=8 maxiter=100",
           -1.2,
           1.2,
           -0.9,
           0.9,
           {}},
          {"type=mandel params=0.1/0.05 maxiter=100", -2.2, 1, -1.3, 1.3, {}},
          {"type=manowar outside=imag reset logmap=yes maxiter=100",
           -1.5,
           0.5,
           -0.8,
           0.8,
           {}},
          {"type=manowarj params=-0.385/-0.0185 inside=0 maxiter=200",
           -1.2,
           1.2,
           -0.9,
           0.9,
           {}},
          {"type=mandel potential=255/400/100 maxiter=255",
           -2.2,
           1,
           -1.3,
           1.3,
           {}},
          {"type=mandel bailout=16 maxiter=1 inside=7", -2.2, 1, -1.3, 1.3, {}},
      });
}

// Orbits longer than one chain of calls: a first part, units and the last
// chain, and for the largest limit units of units. Near c = 1/4 the count
// grows as pi / sqrt(c - 1/4), which puts escapes into each part.
TEST_F(WrittenIterationInPovray, OrbitsCarriedInUnits) {
  expect_fractint_colours(
      povray_, {
                   {"type=mandel bailout=16 maxiter=3000",
                    -2.2,
                    1,
                    -1.3,
                    1.3,
                    {{0, 0}, {0.25002, 0}, {0.2500015, 0}, {0.250001, 0}}},
                   {"type=mandel4 bailout=16 maxiter=1500",
                    -1.5,
                    1.2,
                    -1.1,
                    1.1,
                    {{0, 0}, {0.3, 0.55}}},
                   {"type=manowarj params=-0.385/-0.0185 maxiter=1000 inside=0",
                    -1.2,
                    1.2,
                    -0.9,
                    0.9,
                    {{0, 0}}},
                   {"type=mandel bailout=16 maxiter=150000",
                    0,
                    1,
                    0,
                    1,
                    {{0, 0}, {0.25 + 5.04e-10, 0}, {0.2500001, 0}}},
               });
}

}  // namespace
