#include "formula_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formula/lowering.h"
#include "formula/meaning.h"
#include "formula/orbit_eval.h"
#include "formula/parser.h"

namespace {

ParsedFormula parsed(const std::string& body) {
  FormulaText text;
  text.name = "test";
  text.body = body;
  Checked<ParsedFormula> f = parse_formula(text);
  EXPECT_TRUE(f.ok()) << body << ": " << f.error().message;
  EXPECT_TRUE(check_formula(f.value()).ok()) << body;
  return f.value();
}

// Points of a grid, and points on the axes, where the branch cuts are.
std::vector<Point> points() {
  std::vector<Point> list;
  for (int row = 0; row <= 12; ++row) {
    for (int col = 0; col <= 16; ++col) {
      list.push_back({-2 + 4.0 * col / 16, -1.5 + 3.0 * row / 12});
    }
  }
  for (double v : {-1.7, -1.0, -0.3, 0.0, 0.4, 1.0, 1.3}) {
    list.push_back({v, 0.0});
    list.push_back({0.0, v});
    list.push_back({v, -0.0});
  }
  return list;
}

// The orbit program the translator writes out and the model of Fractint's
// run agree on every point: the same stop, count and z.
void expect_same_orbits(const std::string& body, FormulaContext context) {
  ParsedFormula f = parsed(body);
  Checked<Orbit> orbit = lower_formula(f, context);
  ASSERT_TRUE(orbit.ok()) << body;
  FormulaModel model = formula_model(f, context);
  for (Point p : points()) {
    OrbitStop got = run_orbit(orbit.value(), p.x, p.y, context.maxiter);
    Escape want = formula_escape(model, p);
    std::string where = body + " at " + std::to_string(p.x) + "," +
                        std::to_string(p.y) + (std::signbit(p.y) ? "(-0)" : "");
    ASSERT_EQ(got.stopped, want.count != 0) << where;
    if (!got.stopped) continue;
    EXPECT_EQ(got.count, want.count) << where;
    if (std::isnan(want.x)) {
      EXPECT_TRUE(std::isnan(got.x)) << where;
    } else {
      EXPECT_DOUBLE_EQ(got.x, want.x) << where;
    }
    if (std::isnan(want.y)) {
      EXPECT_TRUE(std::isnan(got.y)) << where;
    } else {
      EXPECT_DOUBLE_EQ(got.y, want.y) << where;
    }
  }
}

FormulaContext context(int32_t maxiter = 60) {
  FormulaContext c;
  c.maxiter = maxiter;
  c.params[0] = {0.3, -0.2};
  c.params[1] = {2, 0};
  return c;
}

TEST(FormulaModel, EveryFunctionAsTheModelRunsIt) {
  const char* const kFunctions[] = {
      "sin",    "cos",   "cosxx", "sinh",  "cosh",  "tan",   "tanh",  "cotan",
      "cotanh", "exp",   "log",   "sqr",   "sqrt",  "flip",  "conj",  "abs",
      "cabs",   "real",  "imag",  "floor", "ceil",  "trunc", "round", "asin",
      "acos",   "asinh", "acosh", "atan",  "atanh",
  };
  for (const char* f : kFunctions) {
    expect_same_orbits(
        std::string("z = pixel : z = ") + f + "(z) + pixel, |z| < 4",
        context());
    // Each function once of the point itself, where its special cases
    // (the axes, zero) are met.
    expect_same_orbits(std::string("z = ") + f + "(pixel) : z = z + 1, |z| < 9",
                       context());
  }
}

TEST(FormulaModel, SlotsOperatorsAndFlowAsTheModelRunsThem) {
  FormulaContext slots = context();
  slots.slots = {Function::kRecip, Function::kIdent, Function::kZero,
                 Function::kOne};
  expect_same_orbits(
      "z = pixel : z = fn1(z) + fn2(pixel) + fn3(z) + fn4(z), |z| < 4", slots);
  const char* const kBodies[] = {
      // Powers: real and complex exponents, 0 raised to a power.
      "z = pixel : z = z^2 + pixel, |z| <= 4",
      "z = pixel : z = z^p1 + pixel, |z| <= 4",
      "z = 0, c = pixel : z = z^(2.5,0.5) + c, |z| <= 4",
      "z = pixel : z = z^0 + z^1 + pixel, |z| <= 4",
      // Division by zero stops the orbit; in the initialisation, at once.
      "z = 1 / (pixel - (1,0)) : z = z*z + pixel / real(z), |z| < 100",
      "z = pixel, c = 1 / 0 : z = z*z + c, |z| < 4",
      // Comparisons and logic give 1 or 0 from the real parts.
      "z = pixel : z = z*z + pixel, (real(z) < 1 && imag(z) >= -1) || |z| < "
      "0.1",
      "z = pixel : z = sqr(z) + pixel, t = (z == z) + (z != pixel), |z| > -1 "
      "&& t",
      // If blocks: the last value run decides; a false condition leaves
      // its own value.
      "z = c = pixel, n = 0 :\n if (n < real(p2))\n z = z*z + c\n elseif (n < "
      "5)\n z = z*z*z + c\n else\n z = sin(z) + c\n endif\n n = n + 1\n |z| < "
      "4",
      "z = pixel :\n z = z*z + pixel\n if (|z| < 4)\n z = z\n endif",
      "z = pixel :\n z = z*z + pixel\n if (|z| > 4)\n x = 1\n endif",
      // Assignments inside parentheses, the old way of choosing.
      "z = pixel, x = |z| : (z = sqr(z) + pixel) * (1 < x) + (z = sin(z) + "
      "pixel) * (x <= 1), x = |z|, x <= 4",
      // LastSqr, and predefined values.
      "z = pixel : z = sqr(z) + pixel, lastsqr < 4",
      "z = pixel * ismand + p1 * (1 - ismand) : z = z*z + maxit / 100 - pi + "
      "e, |z| < 4",
      "z = pixel : z = z*z + rand * 0 + pixel, |z| < 4",
      // Negative zero: -x^2 is (-x)^2, and the sign of zero picks the
      // side of the cut.
      "z = pixel : z = -z^2 + pixel, |z| < 4",
      "z = conj(pixel) * (0,-1) : z = log(-z) + sqrt(-real(z)), |z| < 9",
  };
  for (const char* body : kBodies) expect_same_orbits(body, context());
  FormulaContext old = context();
  old.release = 1730;
  expect_same_orbits("z = 0, c = pixel : z = z^(2.5,0.5) + c, |z| <= 4", old);
}

TEST(FormulaModel, OnlyTheValuesTheLoopReadsAreCarried) {
  // x is set from z before it is read; c never changes; n is read.
  ParsedFormula f = parsed(
      "z = c = pixel, n = 0, x = 5 : x = real(z), z = z*z + c + x, n = n + 1, "
      "|z| < 4 && n < 10");
  Checked<Orbit> orbit = lower_formula(f, context());
  ASSERT_TRUE(orbit.ok());
  EXPECT_EQ(orbit.value().start.size(), 4u);  // z and n
  OrbitStop stop = run_orbit(orbit.value(), 0, 0, 60);
  EXPECT_TRUE(stop.stopped);
  EXPECT_EQ(stop.count, 10);
}

}  // namespace
