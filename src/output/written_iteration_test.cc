#include "output/written_iteration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formula/lowering.h"
#include "formula/parser.h"
#include "fractint/coloring_options.h"
#include "fractint/type_orbit.h"
#include "fractint_picture.h"
#include "output/number_format.h"
#include "parse_time_colours.h"
#include "povray.h"
#include "sandbox.h"

namespace {

// The declarations of `orbit` written out under `rule` by its own plan.
std::string written_text(const Orbit& orbit, const ColorRule& rule) {
  Result<IterationPlan> plan = written_iteration_plan(orbit, rule);
  EXPECT_TRUE(plan.ok());
  if (!plan.ok()) return "";
  return written_iteration(orbit, rule, plan.value()).declarations;
}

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
  double period_tolerance = 0;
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

// The cases of built-in types, as the conversion writes them out.
void expect_fractint_colours(const std::string& povray,
                             const std::vector<Case>& cases) {
  std::vector<OrbitDrawing> drawings;
  for (const Case& c : cases) {
    std::string text = "corners=-2/2/-1.5/1.5 " + c.items;
    FractintView view = fractint_view(text).value();
    Orbit orbit = type_orbit(*view.type_formula).value();
    orbit.period_tolerance = c.period_tolerance;
    drawings.push_back(OrbitDrawing{c.items, view, orbit, points_of(c)});
  }
  expect_model_colours(povray, drawings);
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
          // An escape there takes colour 1 whatever outside= says.
          {"type=julia params=-0.8/0.156 bailoutest=or outside=real "
           "maxiter=100",
           -2,
           2,
           -1.5,
           1.5,
           {{1.9, 1.4}, {-1.9, -1.4}}},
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

// Where an orbit comes back to a value it held it stops as inside, which
// changes no colour: points inside the set that settle on a cycle of one,
// two and three values, one that settles slowly, in the chain's first part
// or later, and points that escape slowly just outside.
TEST_F(WrittenIterationInPovray, OrbitsThatComeBackStopAsInside) {
  const std::vector<Point> cycles = {
      {0, 0},      {-0.1, 0.1}, {-1, 0},      {-0.122, 0.745},
      {0.2499, 0}, {0.2501, 0}, {0.25001, 0}, {-0.75, 0.003}};
  expect_fractint_colours(
      povray_, {
                   {"type=mandel bailout=16 maxiter=500 inside=7", -2.2, 1,
                    -1.3, 1.3, cycles, 1e-9},
                   {"type=mandel bailout=16 maxiter=3000 inside=7", -2.2, 1,
                    -1.3, 1.3, cycles, 1e-9},
                   {"type=manowar bailout=16 maxiter=2000 inside=7",
                    -1.5,
                    0.5,
                    -0.8,
                    0.8,
                    {{-0.2, 0.1}},
                    1e-9},
                   {"type=mandel4 bailout=9 maxiter=1200 inside=7",
                    -1.5,
                    1.2,
                    -1.1,
                    1.1,
                    {{0, 0}, {0.3, 0.55}},
                    1e-9},
               });
}

// A tolerance as coarse as a point's steps stops its orbit as inside
// where the orbit of a slow escape lingers.
TEST_F(WrittenIterationInPovray, ACoarseToleranceStopsASlowEscape) {
  const std::string text =
      "corners=-2/2/-1.5/1.5 type=mandel bailout=16 maxiter=1000 inside=7";
  ColorRule rule = fractint_view(text).value().rule;
  Orbit orbit = type_orbit(*fractint_view(text).value().type_formula).value();
  std::vector<ParseGroup> groups;
  for (double tolerance : {0.0, 0.01}) {
    orbit.period_tolerance = tolerance;
    groups.push_back({written_text(orbit, rule),
                      {std::string(kPointFunction) + "(0.2501, 0, 0)"}});
  }
  Sandbox box;
  ParsedValues parsed = evaluate_at_parse(povray_, box.dir(), groups);
  ASSERT_EQ(parsed.values.size(), 2u) << parsed.log;
  FractintView view = fractint_view(text).value();
  EXPECT_EQ(static_cast<int>(std::floor(parsed.values[0] * 256)),
            fractint_index_at(view, {0.2501, 0}));
  EXPECT_NE(fractint_index_at(view, {0.2501, 0}), 7);
  EXPECT_EQ(static_cast<int>(std::floor(parsed.values[1] * 256)), 7);
}

// A formula whose z settles while its counter goes on, and whose orbit
// starts again from another c at a count: its z comes back long before,
// its state never does, and no point loses its colour.
TEST_F(WrittenIterationInPovray, AnOrbitComesBackWithItsWholeState) {
  FormulaText formula;
  formula.name = "Restart";
  formula.body =
      "z = c = pixel, k = 0:\n  if (k == 40)\n    c = 3 * c\n  endif\n"
      "  z = z*z + c, k = k + 1\n  |z| < 4";
  const std::string entry =
      "corners=-2/2/-1.5/1.5 type=formula formulaname=Restart maxiter=200 "
      "inside=7";
  FractintView view = fractint_view(entry, &formula).value();
  FormulaContext context;
  context.maxiter = 200;
  Orbit orbit = lower_formula(parse_formula(formula).value(), context).value();
  orbit.period_tolerance = 1e-6;
  const std::vector<Point> points = {{0.2, 0}, {-0.1, 0.05}, {-1, 0}, {0, 0}};
  ParseGroup group{written_text(orbit, view.rule), {}};
  for (Point p : points) {
    group.expressions.push_back(std::string(kPointFunction) + "(" +
                                exact_to_string(p.x) + ", " +
                                exact_to_string(p.y) + ", 0)");
  }
  Sandbox box;
  ParsedValues parsed = evaluate_at_parse(povray_, box.dir(), {group});
  ASSERT_EQ(parsed.values.size(), points.size()) << parsed.log;
  for (size_t k = 0; k < points.size(); ++k) {
    EXPECT_EQ(static_cast<int>(std::floor(parsed.values[k] * 256)),
              fractint_index_at(view, points[k]))
        << points[k].x << "," << points[k].y;
  }
  // Two of them escape only after the counter starts the orbit again.
  EXPECT_NE(fractint_index_at(view, {0.2, 0}), 7);
  EXPECT_NE(fractint_index_at(view, {-1, 0}), 7);
}

}  // namespace

namespace {

// A formula entry: the formula's body, the entry's items and its view.
struct FormulaCase {
  std::string body;
  std::string items;
  double left, right, bottom, top;
};

// The model's view of a formula entry.
FractintView formula_view(const FormulaCase& c) {
  FormulaText text;
  text.name = "case";
  text.body = c.body;
  Result<FractintView> view =
      fractint_view("type=formula corners=-2/2/-1.5/1.5 " + c.items, &text);
  EXPECT_TRUE(view.ok()) << c.body;
  return view.value();
}

// The orbit the conversion writes out for a formula entry.
Orbit formula_orbit_of(const FormulaCase& c, const FractintView& view) {
  FormulaText text;
  text.body = c.body;
  Checked<Orbit> orbit =
      lower_formula(parse_formula(text).value(), view.formula->context);
  EXPECT_TRUE(orbit.ok()) << c.body;
  return orbit.value();
}

// The formula cases, as the conversion writes them out.
void expect_formula_colours(const std::string& povray,
                            const std::vector<FormulaCase>& cases) {
  std::vector<OrbitDrawing> drawings;
  for (const FormulaCase& c : cases) {
    FractintView view = formula_view(c);
    drawings.push_back(OrbitDrawing{
        c.body, view, formula_orbit_of(c, view),
        points_of(Case{"", c.left, c.right, c.bottom, c.top, {}, 0})});
  }
  expect_model_colours(povray, drawings);
}

TEST_F(WrittenIterationInPovray, FormulasAsTheModelRunsThem) {
  expect_formula_colours(
      povray_,
      {
          // Values used twice are passed on, values of the point hoisted.
          {"z = c = pixel : z = sqr(z) + c, |z| <= 4", "maxiter=100", -2.2, 1,
           -1.3, 1.3},
          {"z = pixel : x = abs(real(z)), y = -abs(imag(z)), z = x + "
           "flip(y), z = z*z + pixel + p1, |z| < 4",
           "params=0.1/0 maxiter=100", -2.2, 1.2, -1.6, 1},
          // An if block, a counter carried with z, a test of its own.
          {"z = c = pixel, n = 1 :\n if (n <= p1)\n z = z*z + c\n else\n z = "
           "z*z*z + c\n endif\n n = n + 1\n |z| < 4 + p2",
           "params=5/0/2 maxiter=80", -1.6, 1, -1.2, 1.2},
          // Functions, a division that may fail, and the slots.
          {"z = pixel : z = fn1(z) / (z - 1) + pixel, |z| < 16",
           "function=sinh maxiter=60", -2, 2, -1.5, 1.5},
          {"z = 1 / pixel, w = 0 : w = atanh(z) + log(z), z = sqr(z) + "
           "pixel + w * 0.1, |z| < 9 && real(w) > -10",
           "maxiter=50 outside=summ", -2, 2, -1.5, 1.5},
          // A formula of its own test only: the last value decides.
          {"z = pixel : z = z*z + pixel\n if (|z| > 4)\n stop = 0\n endif",
           "maxiter=60 inside=0", -2, 1, -1.2, 1.2},
          // Longer than one chain: the orbit runs in units, handing on z,
          // the z before it and a counter.
          {"z = c = pixel, y = 0, n = 0 : t = z, z = z*z + y + c, y = t, n = "
           "n + 1, |z| < 4",
           "maxiter=3000 inside=7", -1.5, 0.5, -0.8, 0.8},
      });
}

TEST(WrittenIterationPlan, RefusesOrbitsPastPovraysParameters) {
  // 30 values the loop carries besides z, two numbers each.
  std::string body = "z = pixel";
  std::string loop, sum;
  for (int k = 0; k < 30; ++k) {
    std::string v = "v" + std::to_string(k);
    body += ", " + v + " = pixel * " + std::to_string(k + 1);
    loop += v + " = " + v + " * " + v + " + pixel, ";
    sum += " + " + v;
  }
  FormulaCase c{body + " : " + loop + "z = z * z" + sum + ", |z| < 4",
                "maxiter=50",
                0,
                0,
                0,
                0};
  FractintView view = formula_view(c);
  Result<IterationPlan> plan =
      written_iteration_plan(formula_orbit_of(c, view), view.rule);
  ASSERT_FALSE(plan.ok());
  EXPECT_NE(plan.error().message.find("at most 56"), std::string::npos);
}

// A step's instructions are estimated from what it computes: those of the
// Mandelbrot set about as many as measured, and a point's steps of
// transcendental functions more, however many steps a count takes.
TEST(WrittenIterationPlan, EstimatesTheInstructionsOfAStep) {
  auto plan_of = [](const std::string& formula) {
    FormulaCase c{formula, "maxiter=100", 0, 0, 0, 0};
    FractintView view = formula_view(c);
    Result<IterationPlan> plan =
        written_iteration_plan(formula_orbit_of(c, view), view.rule);
    EXPECT_TRUE(plan.ok()) << formula;
    return plan.ok() ? plan.value() : IterationPlan{};
  };
  auto work = [](const IterationPlan& plan) {
    return plan.steps * plan.step_instructions;
  };
  IterationPlan mandel = plan_of("z = c = pixel : z = sqr(z) + c, |z| <= 4");
  EXPECT_GT(mandel.step_instructions, 1000);
  EXPECT_LT(mandel.step_instructions, 2500);
  EXPECT_GT(work(plan_of("z = pixel : z = sin(z) * exp(z) + pixel, |z| < 64")),
            2 * work(mandel));
}

}  // namespace
