#include "fractint/type_formula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_of.h"

namespace {

const Corners kView{-2, 1.5, 2, -1.5, -2, -1.5};

struct Drawn {
  ColorRule rule;
  TypeFormula formula;
};

// The rule and formula of an entry of a built-in type, in kView.
Drawn drawn(const std::string& items) {
  FractalType type = read_fractal_type(entry_of(items));
  TypeEntry entry = read_type_entry(entry_of(items), type, kView);
  ColorRule rule =
      type_color_rule(read_coloring_options(entry_of(items)).value(),
                      entry_of(items).maxiter.value_or(150), entry);
  return Drawn{rule, type_formula(entry, rule)};
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

}  // namespace

// The bailout in force: potential='s, bailout=, 100 for biomorph=, else the
// type's own, 2500 for old mandelfn and lambdafn entries whatever their
// arithmetic, as Fractint's descendant draws them.
TEST(TypeColorRule, TheBailoutOfEachType) {
  struct Case {
    const char* items;
    double bailout;
  } cases[] = {
      {"type=julia", 4},
      {"type=sqr(fn)", 64},
      {"type=fn(z*z)", 4},
      {"type=magnet1m", 100},
      {"type=sierpinski", 127},
      {"type=volterra-lotka", 256},
      {"type=mandelfn reset=1730", 2500},
      {"type=mandelfn reset=1730 float=y", 2500},
      {"type=lambdafn reset=1800", 64},
      {"type=lambdafn reset=1730 bailout=10", 10},
      {"type=lambda biomorph=0", 100},
      {"type=lambda potential=255/4/50 biomorph=0", 50},
      {"type=mandel bailout=1000", 1000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drawn(c.items).rule.bailout.value, c.bailout) << c.items;
  }
}

// The frothy basin colours by its attractors alone.
TEST(TypeColorRule, ATypeWithColoursOfItsOwnLeavesTheItemsOut) {
  ColorRule rule =
      drawn("type=frothybasin inside=5 logmap=yes outside=real decomp=4").rule;
  EXPECT_EQ(rule.inside_index, 0);
  EXPECT_FALSE(rule.log_map);
  EXPECT_EQ(rule.outside.kind, OutsideRule::Kind::kIter);
  EXPECT_EQ(rule.decomp, 0);
}

// popcornjul's own loop colours by the count or outside=N and inside=N or
// maxiter alone: the drawer's pictures of popcornjul entries with bof60,
// distest= and tesseral's fillcolor= are those of the plain count.
TEST(TypeColorRule, AnOwnLoopLeavesTheOtherColouringsOut) {
  ColorRule rule = drawn(
                       "type=popcornjul inside=bof60 outside=mult "
                       "distest=256/71 passes=t fillcolor=22")
                       .rule;
  EXPECT_EQ(rule.inside.kind, InsideRule::Kind::kMaxiter);
  EXPECT_EQ(rule.outside.kind, OutsideRule::Kind::kIter);
  EXPECT_EQ(rule.distest.n, 0);
  EXPECT_EQ(rule.fillcolor, -1);
}

// What the texture shows otherwise than Fractint: what cannot be written out
// as Fractint runs it. Without float=y Fractint's descendant draws what it
// draws with it, so that is no difference.
TEST(TypeFormula, SaysWhatDiffersFromFractint) {
  struct Case {
    const char* items;
    std::vector<std::string> differences;
    const char* message;  // a part of the messages
  } cases[] = {
      {"type=sqr(fn)", {}, ""},
      {"type=lambda", {}, ""},
      {"type=mandel bailout=1000", {}, ""},
      {"type=mandelfn reset=1730 function=exp", {}, ""},
      {"type=julfn+exp", {}, ""},
      {"type=halley", {}, ""},
      {"type=unity float=y",
       {"unity follows the pixel size of the screen"},
       ""},
      {"type=escher_julia maxiter=100",
       {"escher_julia's inner test cut at 10 steps"},
       ""},
      {"type=escher_julia maxiter=10", {}, ""},
  };
  for (const Case& c : cases) {
    TypeFormula f = drawn(c.items).formula;
    EXPECT_EQ(briefs_of(f.diagnostics), c.differences) << c.items;
    EXPECT_NE(joined(texts_of(f.diagnostics)).find(c.message),
              std::string::npos)
        << c.items << joined(texts_of(f.diagnostics));
    EXPECT_EQ(f.error, "") << c.items;
  }
}

TEST(TypeFormula, RefusesDegreesItCannotWriteOut) {
  EXPECT_EQ(drawn("type=phoenix params=0.5/0.5/1000").formula.error,
            "a degree of 1000 is more than can be written out");
  EXPECT_EQ(drawn("type=newton params=1e9").formula.error,
            "a degree of 1000000000 is more than can be written out");
  EXPECT_EQ(drawn("type=phoenix params=0.5/0.5/100").formula.error, "");
}

// Old releases: popcorn's real step, the frothy basin of the book, and
// marksjulia's exponent one higher.
TEST(TypeFormula, FollowsTheRulesOfTheEntrysRelease) {
  EXPECT_NE(
      drawn("type=popcornjul reset=1960").formula.text.body.find("sin(3*x)"),
      std::string::npos);
  EXPECT_EQ(drawn("type=popcornjul").formula.text.body.find("sin(3*x)"),
            std::string::npos);
  EXPECT_NE(drawn("type=frothybasin reset=1821")
                .formula.text.body.find("1.02871376822"),
            std::string::npos);
  EXPECT_EQ(drawn("type=marksjulia reset=1730 params=0.1/0.9/0")
                .formula.context.params[1]
                .re,
            2);
  EXPECT_EQ(
      drawn("type=marksjulia params=0.1/0.9/0").formula.context.params[1].re,
      0);
}
