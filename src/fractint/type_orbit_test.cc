#include "fractint/type_orbit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "formula/compiled_orbit.h"
#include "formula/meaning.h"
#include "formula/orbit_eval.h"
#include "formula/parser.h"
#include "fractint_picture.h"
#include "parse_time_colours.h"
#include "povray.h"

namespace {

// Every row of the table at its defaults, and the parameters, functions,
// releases and options that choose other texts.
std::vector<std::string> type_entries() {
  std::vector<std::string> entries;
  for (const TypeRow& row : type_rows()) {
    entries.push_back(std::string("type=") + row.name);
  }
  for (const char* variant : {
           "type=julia bailoutest=or",
           "type=julia4 bailoutest=manh bailout=9",
           "type=mandel4 bailoutest=and",
           "type=manowar params=0.1/0.1",
           "type=phoenix params=0.5/-0.5/3",
           "type=phoenix params=1.1/1/-3",
           "type=phoenixcplx params=0.2/0.1/0.3/0.1/4",
           "type=mandphoenixclx params=0/0/0.5/0/-4",
           "type=mandphoenix params=0/0/2",
           "type=manzpower params=0/0/-2",
           "type=julzpower params=0.3/0.6/2.5/0.5",
           "type=manzzpwr params=0/0/3",
           "type=marksmandel params=0/0/4",
           "type=marksmandel params=0/0/3",
           "type=marksjulia reset=1730",
           "type=newtbasin params=5/1",
           "type=newton params=4",
           "type=complexbasin params=4/-3/1/1",
           "type=complexnewton params=0/0/0/0",
           "type=halley params=3/0.8/0.001/0.1",
           "type=lambdafn function=exp reset=1730",
           "type=lambdafn function=exp",
           "type=mandelfn function=sinh",
           "type=mandelfn function=cos",
           "type=lambdafn function=cos",
           "type=sqr(1/fn) function=cos",
           "type=fn*fn function=sinh/sqr",
           "type=fn(z)+fn(pix) function=cotan/sqr params=0/0/1",
           "type=lambda(fn||fn) function=recip/sqr params=1/0.9/1",
           "type=manfn+exp function=sinh",
           "type=julfn+zsqrd function=cosxx",
           "type=popcornjul reset=1960",
           "type=popcornjul function=sin/sin/cos/tan params=0.05/0.01/3/0.5",
           "type=frothybasin params=2/1",
           "type=frothybasin params=1/0/1.05",
           "type=frothybasin reset=1730 params=6/1",
           "type=spider invert=0.33/-0.1/0",
           "type=lambdafn invert=0.5/0.2/0.5",
           "type=magnet1m initorbit=0.1/0.2",
           "type=volterra-lotka params=2/-1",
           "type=hypercomplexj function=cos",
           "type=mandel biomorph=0 outside=real",
       }) {
    entries.push_back(variant);
  }
  return entries;
}

const char kView[] = " corners=-2/2/-1.5/1.5 maxiter=60";

// Points of the view: a grid, and the axes through the origin.
std::vector<Point> points() {
  std::vector<Point> list;
  for (int row = 0; row < 13; ++row) {
    for (int col = 0; col < 17; ++col) {
      list.push_back({-2 + 4.0 * col / 16, -1.5 + 3.0 * row / 12});
    }
  }
  list.push_back({0, 0.7});
  list.push_back({0.3, 0});
  return list;
}

bool same(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

// The orbit program, run as POV-Ray runs it, stops where the model of
// formulas stops the same text, with the same count and z.
TEST(TypeOrbit, EveryTypeStopsWhereTheModelStopsIt) {
  for (const std::string& entry : type_entries()) {
    Result<FractintView> view = fractint_view(entry + kView);
    ASSERT_TRUE(view.ok()) << entry << ": " << view.error().message;
    Result<Orbit> orbit = type_orbit(*view.value().type_formula);
    ASSERT_TRUE(orbit.ok()) << entry << ": " << orbit.error().message;
    int stops = 0;
    for (Point p : points()) {
      OrbitStop s = run_orbit(orbit.value(), p.x, p.y, 60);
      Escape e = formula_escape(*view.value().formula, p);
      ASSERT_EQ(s.stopped, e.stopped) << entry << " at " << p.x << "," << p.y;
      if (!s.stopped) continue;
      ++stops;
      EXPECT_EQ(s.count, e.count) << entry << " at " << p.x << "," << p.y;
      EXPECT_TRUE(same(s.x, e.x) && same(s.y, e.y))
          << entry << " at " << p.x << "," << p.y << ": " << s.x << "," << s.y
          << " and " << e.x << "," << e.y;
    }
    EXPECT_GT(stops, 0) << entry;
  }
}

// Every type's orbit, compiled, stops where its program run node by node
// stops, with the same count and z to the bit.
TEST(TypeOrbit, EveryTypeCompiledRunsAsItsProgram) {
  auto bits = [](double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  for (const std::string& entry : type_entries()) {
    Result<FractintView> view = fractint_view(entry + kView);
    ASSERT_TRUE(view.ok()) << entry << ": " << view.error().message;
    Orbit orbit = type_orbit(*view.value().type_formula).value();
    const CompiledOrbit compiled = compile_orbit(orbit);
    OrbitRegisters r = orbit_registers(compiled);
    for (Point p : points()) {
      OrbitStop want = run_orbit(orbit, p.x, p.y, 60);
      OrbitStop got = run_orbit(compiled, p.x, p.y, 60, r);
      ASSERT_EQ(got.stopped, want.stopped)
          << entry << " at " << p.x << "," << p.y;
      EXPECT_EQ(got.count, want.count) << entry << " at " << p.x << "," << p.y;
      EXPECT_EQ(bits(got.x), bits(want.x)) << entry << " at " << p.x;
      EXPECT_EQ(bits(got.y), bits(want.y)) << entry << " at " << p.x;
    }
  }
}

// Each row's formula reads and checks, sets every variable before reading
// it, and calls the fn slots its row says it uses, no more and no fewer.
TEST(TypeOrbit, EachRowCallsTheSlotsItUses) {
  for (const TypeRow& row : type_rows()) {
    FractintView view =
        fractint_view(std::string("type=") + row.name + kView).value();
    Checked<ParsedFormula> parsed = parse_formula(view.type_formula->text);
    ASSERT_TRUE(parsed.ok()) << row.name << ": " << parsed.error().message;
    Checked<FormulaUses> uses = check_formula(parsed.value());
    ASSERT_TRUE(uses.ok()) << row.name << ": " << uses.error().message;
    EXPECT_EQ(uses.value().highest_slot, row.functions) << row.name;
    EXPECT_EQ(uses.value().screen_or_random, std::vector<std::string>{})
        << row.name;
    EXPECT_EQ(uses.value().carried_over, std::vector<std::string>{})
        << row.name;
  }
}

// Only Fractint's general loop tests the first step of a Julia set, and
// colours an escape there 1, but by its z under decomp= or biomorph=.
TEST(TypeOrbit, AJuliaSetsFirstStepIsTestedByTheGeneralLoopOnly) {
  const double x = -1.5, y = 1.1, cx = -0.8, cy = 0.156;
  const double x1 = x * x - y * y + cx, y1 = 2 * x * y + cy;
  const double x2 = x1 * x1 - y1 * y1 + cx, y2 = 2 * x1 * y1 + cy;
  struct Case {
    const char* items;
    double x, y;
  } cases[] = {
      {"", x2, y2},
      {"bailoutest=or", x1, y1},
      {"decomp=4", x1, y1},
      {"biomorph=2 bailout=4", x1, y1},
  };
  for (const Case& c : cases) {
    FractintView view =
        fractint_view(std::string("type=julia params=-0.8/0.156 ") + c.items +
                      kView)
            .value();
    Orbit orbit = type_orbit(*view.type_formula).value();
    OrbitStop s = run_orbit(orbit, x, y, 60);
    EXPECT_EQ(s.count, 1) << c.items;
    EXPECT_EQ(s.x, c.x) << c.items;
    EXPECT_EQ(s.y, c.y) << c.items;
  }
}

class TypeOrbitInPovray : public ::testing::Test {
 protected:
  void SetUp() override {
    povray_ = find_povray();
    if (povray_.empty()) GTEST_SKIP() << "povray is not on the PATH";
  }
  std::string povray_;
};

// Each type's orbit written out and evaluated by POV-Ray as it parses
// gives every point the model's colour.
TEST_F(TypeOrbitInPovray, EveryTypeColoursAsTheModel) {
  std::vector<OrbitDrawing> drawings;
  for (const std::string& entry : type_entries()) {
    FractintView view = fractint_view(entry + kView).value();
    Orbit orbit = type_orbit(*view.type_formula).value();
    drawings.push_back(OrbitDrawing{entry, view, orbit, points()});
  }
  expect_model_colours(povray_, drawings);
}
