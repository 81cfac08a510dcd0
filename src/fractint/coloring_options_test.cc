#include "fractint/coloring_options.h"

#include <gtest/gtest.h>

#include "entry_of.h"
#include "fractint/release.h"

TEST(ReadColoringOptions, InsideForms) {
  struct Case {
    const char* text;
    InsideRule::Kind kind;
    int32_t number;
    const char* mode;
  } cases[] = {
      {"type=mandel", InsideRule::Kind::kNumber, 1, ""},
      {"inside=0", InsideRule::Kind::kNumber, 0, ""},
      {"inside=255 maxiter=5000", InsideRule::Kind::kNumber, 255, ""},
      {"inside=70000", InsideRule::Kind::kNumber, 70000, ""},
      {"inside=maxiter", InsideRule::Kind::kMaxiter, 1, ""},
      {"INSIDE=MaxIter", InsideRule::Kind::kMaxiter, 1, ""},
      {"inside=bof61", InsideRule::Kind::kMode, 1, "bof61"},
      {"inside=zmag", InsideRule::Kind::kMode, 1, "zmag"},
      {"inside=startrail", InsideRule::Kind::kMode, 1, "startrail"},
      {"inside=epsiloncross", InsideRule::Kind::kMode, 1, "epsiloncross"},
  };
  for (const Case& c : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(c.text));
    ASSERT_TRUE(r.ok()) << c.text;
    EXPECT_EQ(r.value().inside.kind, c.kind) << c.text;
    EXPECT_EQ(r.value().inside.number, c.number) << c.text;
    EXPECT_EQ(r.value().inside.mode, c.mode) << c.text;
  }
}

TEST(ReadColoringOptions, LogmapForms) {
  struct Case {
    const char* text;
    int32_t logmap;
    std::vector<std::string> unshown;
  } cases[] = {
      {"maxiter=500", 0, {}},
      {"logmap=140", 140, {}},
      {"logmap=1", 1, {}},
      {"logmap=yes", 1, {}},
      {"logmap=no", 0, {}},
      {"logmap=0", 0, {}},
      // The old map and the square-root map are not carried.
      {"logmap=old", 0, {"logmap=old"}},
      {"logmap=-1", 0, {"logmap=-1"}},
      {"logmap=-20", 0, {"logmap=-20"}},
  };
  for (const Case& c : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(c.text));
    ASSERT_TRUE(r.ok()) << c.text;
    EXPECT_EQ(r.value().logmap, c.logmap) << c.text;
    EXPECT_EQ(r.value().unshown, c.unshown) << c.text;
  }
}

TEST(ReadColoringOptions, ReleaseOfTheEntry) {
  EXPECT_EQ(read_coloring_options(entry_of("reset type=julia")).value().release,
            1730);
  EXPECT_EQ(read_coloring_options(entry_of("reset=1960")).value().release,
            1960);
  EXPECT_EQ(read_coloring_options(entry_of("type=julia")).value().release,
            kCurrentRelease);
}

TEST(ReadColoringOptions, OutsideDecompPotentialAndBailout) {
  using Kind = OutsideRule::Kind;
  struct Case {
    const char* text;
    Kind outside;
    int atan_colors;
    int32_t decomp;
    double level;  // 0: no potential
    BailoutTest test;
    double bailout;
  } cases[] = {
      {"maxiter=150", Kind::kIter, 256, 0, 0, BailoutTest::kMod, 4},
      {"outside=real", Kind::kReal, 256, 0, 0, BailoutTest::kMod, 4},
      {"outside=atan", Kind::kAtan, 256, 0, 0, BailoutTest::kMod, 4},
      // Up to release 20.02 a half turn has 180 indices.
      {"reset=2002 outside=atan", Kind::kAtan, 180, 0, 0, BailoutTest::kMod, 4},
      {"outside=-1 decomp=256", Kind::kIter, 256, 256, 0, BailoutTest::kMod, 4},
      {"decomp=16/0", Kind::kIter, 256, 16, 0, BailoutTest::kMod, 4},
      {"potential=255/400/0", Kind::kIter, 256, 0, 255, BailoutTest::kMod, 4},
      {"potential=256/5555/2048/16bit", Kind::kIter, 256, 0, 256,
       BailoutTest::kMod, 4},
      {"bailout=0 bailoutest=manr", Kind::kIter, 256, 0, 0, BailoutTest::kManr,
       4},
      {"bailout=100 bailoutest=and", Kind::kIter, 256, 0, 0, BailoutTest::kAnd,
       100},
  };
  for (const Case& c : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(c.text));
    ASSERT_TRUE(r.ok()) << c.text;
    const ColoringOptions& o = r.value();
    EXPECT_EQ(o.outside.kind, c.outside) << c.text;
    EXPECT_EQ(o.outside.atan_colors, c.atan_colors) << c.text;
    EXPECT_EQ(o.decomp, c.decomp) << c.text;
    EXPECT_EQ(o.potential ? o.potential->level : 0, c.level) << c.text;
    EXPECT_EQ(o.bailout.test, c.test) << c.text;
    EXPECT_EQ(o.bailout.value, c.bailout) << c.text;
  }
  ColoringOptions potential =
      read_coloring_options(entry_of("potential=255/820/20")).value();
  EXPECT_EQ(potential.potential->slope, 820);
  EXPECT_EQ(potential.potential->bailout, 20);
  EXPECT_EQ(read_coloring_options(entry_of("outside=7")).value().outside.number,
            7);
}

TEST(ReadColoringOptions, NamesTheOptionsThatAreNotCarried) {
  struct Case {
    const char* text;
    std::vector<std::string> unshown;
  } cases[] = {
      // Options at the values that leave the picture as it is.
      {"passes=1 bailoutest=mod bailout=4 fillcolor=-1 decomp=0 "
       "potential=0/0/0 outside=iter distest=0 biomorph=-1 invert=0 "
       "params=0/0 inside=0 float=y periodicity=0 symmetry=none",
       {}},
      {"passes=b bailout=0 fillcolor=normal outside=-1 params=0", {}},
      // Options that are carried.
      {"bailoutest=and bailout=100 decomp=256 potential=255/400/0 "
       "outside=summ",
       {}},
      {"type=mandel params=0.1/0 outside=7 bailoutest=manr", {}},
      {"passes=o", {"passes=o"}},
      {"finattract=yes", {"finattract=yes"}},
      {"finattract=no", {}},
      {"fillcolor=1", {"fillcolor=1"}},
      {"distest=1/0/0/0", {"distest=1/0/0/0"}},
      {"biomorph=0", {}},
      {"biomorph=x", {"biomorph=x"}},
      // Values that are not carried, or that Fractint does not know.
      {"outside=tdis", {"outside=tdis"}},
      {"outside=fmod decomp=12", {"decomp=12", "outside=fmod"}},
      {"decomp=256/1000", {"decomp=256/1000"}},
      {"potential=255/x/0", {"potential=255/x/0"}},
      {"bailout=-4 bailoutest=square", {"bailoutest=square", "bailout=-4"}},
      {"inside=bof60 logmap=old outside=real passes=o",
       {"logmap=old", "inside=bof60", "passes=o"}},
  };
  for (const Case& c : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(c.text));
    ASSERT_TRUE(r.ok()) << c.text;
    EXPECT_EQ(r.value().unshown, c.unshown) << c.text;
  }
}

TEST(ReadColoringOptions, RefusesValuesItCannotRead) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"logmap=maybe",
       "\nThe entry's logmap=maybe cannot be read: logmap takes a whole "
       "number, yes, no or old\n"},
      {"logmap=1.5 inside=0",
       "\nThe entry's logmap=1.5 cannot be read: logmap takes a whole "
       "number, yes, no or old\n"},
      {"logmap=99999999999",
       "\nThe entry's logmap=99999999999 cannot be read: logmap takes a "
       "whole number, yes, no or old\n"},
      {"inside=-3",
       "\nThe entry's inside=-3 cannot be read: inside takes a colour number "
       "from 0 up, maxiter, or a mode such as bof60\n"},
      {"inside=",
       "\nThe entry's inside= cannot be read: inside takes a colour number "
       "from 0 up, maxiter, or a mode such as bof60\n"},
      {"inside=Maximal",
       "\nThe entry's inside=maximal cannot be read: inside takes a colour "
       "number from 0 up, maxiter, or a mode such as bof60\n"},
      // Fractint knows the mode by its whole name only.
      {"inside=epscross",
       "\nThe entry's inside=epscross cannot be read: inside takes a colour "
       "number from 0 up, maxiter, or a mode such as bof60\n"},
      {"reset=x logmap=9",
       "\nThe entry's reset=x cannot be read: reset takes a release number "
       "such as 1960\n"},
  };
  for (const Case& c : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(c.text));
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error().failure, Failure::kUnusableValue) << c.text;
    EXPECT_EQ(r.error().message, c.message) << c.text;
  }
}
