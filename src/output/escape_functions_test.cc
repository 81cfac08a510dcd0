#include "output/escape_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "entry_of.h"
#include "fractint/coloring_options.h"
#include "output/number_format.h"
#include "povray.h"
#include "sandbox.h"

namespace {

// An escape: the count and the z that escaped.
struct Escape {
  int64_t count;
  double x, y;
};

// Escapes of every kind: all quadrants and axes, |z|^2 at most 1, counts
// from 1 to above maxiter, and runs of near neighbours where single
// precision decides a potential.
std::vector<Escape> sample_escapes() {
  std::vector<Escape> escapes = {
      {1, 3, 0},          {1, -3, 0},       {5, 0, 2.5},   {5, 0, -2.5},
      {12, 0.5, 0.5},     {12, -0.6, -0.8}, {140, 2, 7.9}, {149, -7.9, 2},
      {3, 2.5, -2.5},     {3, -2.5, 2.5},   {200, 3, 1},   {2000000000, 3, 1},
      {51, 2.0737523, 0},
  };
  unsigned seed = 17;
  auto next = [&seed](double range) {
    // Unsigned arithmetic wraps, so the fixed seed gives the same escapes on every run. The shift
    // below drops the low bits, the least random ones of such a generator.
    seed = seed * 1103515245u + 12345u;
    return ((seed >> 8) % 100000) / 100000.0 * 2 * range - range;
  };
  for (int k = 0; k < 40; ++k) {
    double x = next(6), y = next(6);
    escapes.push_back({1 + static_cast<int64_t>(std::fabs(next(75))), x, y});
  }
  for (int k = 0; k < 20; ++k) {
    escapes.push_back({40 + k, 2.0 + 0.003 * k, 0.25});
  }
  return escapes;
}

// Inside this namespace the fixture's name hides the header's struct, which the test uses without
// naming it.
class EscapeFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    povray_ = find_povray();
    // A skip in SetUp keeps the test body from running with an empty path.
    if (povray_.empty()) GTEST_SKIP() << "povray is not on the PATH";
  }
  std::string povray_;
};

// POV-Ray's value of every escape, read back as a colour index, is the
// index Fractint gives it.
TEST_F(EscapeFunctions, GiveEveryEscapeFractintsIndex) {
  struct Case {
    const char* items;
    int32_t maxiter;
  } cases[] = {
      {"outside=real", 150},
      {"outside=imag", 150},
      {"outside=mult", 150},
      {"outside=summ", 150},
      {"outside=atan", 150},
      {"reset=2002 outside=atan", 200},
      {"outside=255", 150},
      {"decomp=2", 150},
      {"decomp=4", 150},
      {"decomp=8", 150},
      {"decomp=16", 150},
      {"decomp=256", 150},
      {"potential=255/400/0", 255},
      {"potential=256/5555/2048/16bit", 1024},
      {"reset logmap=yes outside=real", 1000},
      {"reset=2004 logmap=20 decomp=256", 150},
      {"potential=255/400/0 logmap=3 reset=2004", 150},
  };
  const std::vector<Escape> escapes = sample_escapes();
  std::vector<std::string> calls;
  for (const Escape& e : escapes) {
    calls.push_back(std::string(kEscapedFunction) + "(" +
                    std::to_string(e.count) + ", " + exact_to_string(e.x) +
                    ", " + exact_to_string(e.y) + ")");
  }
  std::vector<ParseGroup> groups;
  for (const Case& c : cases) {
    ColorRule rule =
        color_rule(read_coloring_options(entry_of(c.items)).value(), c.maxiter);
    groups.push_back({escape_functions(rule).declarations, calls});
  }
  Sandbox box;
  ParsedValues parsed = evaluate_at_parse(povray_, box.dir(), groups);
  ASSERT_EQ(parsed.values.size(), groups.size() * escapes.size()) << parsed.log;
  size_t value = 0;
  for (const Case& c : cases) {
    ColorRule rule =
        color_rule(read_coloring_options(entry_of(c.items)).value(), c.maxiter);
    for (const Escape& escape : escapes) {
      EXPECT_EQ(static_cast<int>(std::floor(parsed.values[value++] * 256)),
                escaped_color_index(rule, escape.count, escape.x, escape.y))
          << c.items << " count " << escape.count << " at " << escape.x << ","
          << escape.y;
    }
  }
}

}  // namespace

// An inside mode's colour function is declared whatever colours an escape,
// one colour or distest='s bands among them; an escape's function reads
// only the values it is given.
TEST(EscapeDeclarations, AreWhatTheOrbitsFunctionsCall) {
  const struct {
    const char* items;
    bool inside;
  } cases[] = {
      {"inside=bof60", true},
      {"inside=zmag outside=5", true},
      {"inside=bof60 distest=100/20", true},
      {"inside=period outside=real distest=-5/20", true},
      {"inside=15 outside=0 logmap=yes distest=-4000/10", false},
  };
  for (const auto& c : cases) {
    ColorRule rule =
        color_rule(read_coloring_options(entry_of(c.items)).value(), 500);
    const std::string text = escape_functions(rule).declarations;
    EXPECT_EQ(text.find(std::string("#local ") + kInsideFunction + " =") !=
                  std::string::npos,
              c.inside)
        << c.items;
    EXPECT_EQ(text.find("vintarex_a"), std::string::npos) << c.items;
  }
}
