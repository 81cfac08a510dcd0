/*
 * Runs short entry texts through entry_of and read_coloring_options and compares the resulting
 * fields or the error. The tests are mostly tables in which a row spells out the expected defaults
 * next to the item under test, so an item that disturbs another field shows up as well. Each check
 * in a loop prints the entry text, which tells which row failed. Accepted values are covered
 * first, by group of items; the last test holds the refused ones and compares their messages in
 * full.
 */
#include "fractint/coloring_options.h"

#include <gtest/gtest.h>

#include "entry_of.h"
#include "fractint/release.h"

// Covers the three kinds of inside rule, and the absent item through the row that has only
// type=mandel.
TEST(ReadColoringOptions, InsideForms) {
  using Kind = InsideRule::Kind;
  // number is 1 in the rows for maxiter and the modes because read_inside leaves the default index
  // alone there. mode is compared only for kMode, so kZmag in the other rows is a filler.
  struct Case {
    const char* text;
    Kind kind;
    int32_t number;
    InsideMode mode;
  } cases[] = {
      {"type=mandel", Kind::kNumber, 1, InsideMode::kZmag},
      {"inside=0", Kind::kNumber, 0, InsideMode::kZmag},
      {"inside=70000", Kind::kNumber, 70000, InsideMode::kZmag},
      {"INSIDE=MaxIter", Kind::kMaxiter, 1, InsideMode::kZmag},
      {"inside=zmag", Kind::kMode, 1, InsideMode::kZmag},
      {"inside=bof60", Kind::kMode, 1, InsideMode::kBof60},
      {"inside=bof61", Kind::kMode, 1, InsideMode::kBof61},
      {"inside=epsiloncross", Kind::kMode, 1, InsideMode::kEpsilonCross},
      {"inside=startrail", Kind::kMode, 1, InsideMode::kStarTrail},
      {"inside=period", Kind::kMode, 1, InsideMode::kPeriod},
      {"inside=atan", Kind::kMode, 1, InsideMode::kAtan},
      {"inside=fmod", Kind::kMode, 1, InsideMode::kFmod},
  };
  for (const Case& c : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(c.text));
    // An ASSERT leaves the test at once, so value() below is not reached for a Result that holds
    // an error.
    ASSERT_TRUE(r.ok()) << c.text;
    EXPECT_EQ(r.value().inside.kind, c.kind) << c.text;
    EXPECT_EQ(r.value().inside.number, c.number) << c.text;
    if (c.kind == Kind::kMode) {
      EXPECT_EQ(r.value().inside.mode, c.mode) << c.text;
      // The way back: the name that inside_mode_name gives, put behind inside=, has to be the text
      // that was read. This ties both uses of the mode table together. The std::string on the left
      // makes it a comparison of characters and not of pointers.
      EXPECT_EQ(std::string("inside=") + inside_mode_name(c.mode), c.text);
    }
  }
}

// logmap= has no refused values, so even the unreadable rows expect an ok result with 0.
TEST(ReadColoringOptions, LogmapForms) {
  // The first row has no logmap= at all and expects the same 0 as logmap=no. In the last row the
  // number is too large for an int32_t, and the map is switched off instead of the number being
  // cut to the largest one.
  const std::pair<const char*, int32_t> cases[] = {
      {"maxiter=500", 0},
      {"logmap=140", 140},
      {"logmap=1", 1},
      {"logmap=yes", 1},
      {"logmap=no", 0},
      {"logmap=0", 0},
      // The old map is logmap=-1, the square-root maps below it.
      {"logmap=old", -1},
      {"logmap=-1", -1},
      {"logmap=-20", -20},
      // Fractint draws a value it cannot read without a map.
      {"logmap=fly", 0},
      {"logmap=1.5", 0},
      {"logmap=99999999999", 0},
  };
  for (auto [text, logmap] : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(text));
    ASSERT_TRUE(r.ok()) << text;
    EXPECT_EQ(r.value().logmap, logmap) << text;
  }
}

// Three sources of the release: a bare reset gives 1730, reset=N gives N, and an entry without
// reset gives kCurrentRelease.
TEST(ReadColoringOptions, ReleaseOfTheEntry) {
  EXPECT_EQ(read_coloring_options(entry_of("reset type=julia")).value().release,
            1730);
  EXPECT_EQ(read_coloring_options(entry_of("reset=1960")).value().release,
            1960);
  EXPECT_EQ(read_coloring_options(entry_of("type=julia")).value().release,
            kCurrentRelease);
}

// These items are tested together because they touch each other: the release sets the indices of
// atan, and decomp= and bailout= compete for one bailout value.
TEST(ReadColoringOptions, OutsideDecompPotentialAndBailout) {
  using Kind = OutsideRule::Kind;
  // bailout is the general one in ColoringOptions. The third field of potential= goes into
  // Potential instead, which is why potential=256/5555/2048/16bit still expects 4 here.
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
      {"outside=tdis", Kind::kTdis, 256, 0, 0, BailoutTest::kMod, 4},
      {"outside=fmod", Kind::kFmod, 256, 0, 0, BailoutTest::kMod, 4},
      // Up to release 20.02 a half turn has 180 indices.
      {"reset=2002 outside=atan", Kind::kAtan, 180, 0, 0, BailoutTest::kMod, 4},
      {"outside=-1 decomp=256", Kind::kIter, 256, 256, 0, BailoutTest::kMod, 4},
      // Any number of sectors; D/B sets the bailout where bailout= does not.
      {"decomp=18", Kind::kIter, 256, 18, 0, BailoutTest::kMod, 4},
      {"decomp=600/0", Kind::kIter, 256, 600, 0, BailoutTest::kMod, 4},
      {"decomp=-5", Kind::kIter, 256, 0, 0, BailoutTest::kMod, 4},
      {"decomp=0/5", Kind::kIter, 256, 0, 0, BailoutTest::kMod, 5},
      {"decomp=256/5 bailout=9", Kind::kIter, 256, 256, 0, BailoutTest::kMod,
       9},
      {"potential=255/400/0", Kind::kIter, 256, 0, 255, BailoutTest::kMod, 4},
      {"potential=256/5555/2048/16bit", Kind::kIter, 256, 0, 256,
       BailoutTest::kMod, 4},
      {"potential=abc", Kind::kIter, 256, 0, 0, BailoutTest::kMod, 4},
      {"bailout=0 bailoutest=manr", Kind::kIter, 256, 0, 0, BailoutTest::kManr,
       4},
      {"bailout=100 bailoutest=and", Kind::kIter, 256, 0, 0, BailoutTest::kAnd,
       100},
  };
  // The reset=2002 row shows that the release counts even though read_outside itself never looks
  // at it: atan_colors is set before the items are read and has to survive them.
  for (const Case& c : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(c.text));
    ASSERT_TRUE(r.ok()) << c.text;
    const ColoringOptions& o = r.value();
    EXPECT_EQ(o.outside.kind, c.outside) << c.text;
    EXPECT_EQ(o.outside.atan_colors, c.atan_colors) << c.text;
    EXPECT_EQ(o.decomp, c.decomp) << c.text;
    // 0 can stand for an absent potential because read_potential never stores a level of 0.
    EXPECT_EQ(o.potential ? o.potential->level : 0, c.level) << c.text;
    EXPECT_EQ(o.bailout.test, c.test) << c.text;
    EXPECT_EQ(o.bailout.value, c.bailout) << c.text;
  }
  // Held by value, because the Result it is taken from is a temporary that ends with this
  // statement.
  ColoringOptions potential =
      read_coloring_options(entry_of("potential=255/820/20")).value();
  EXPECT_EQ(potential.potential->slope, 820);
  EXPECT_EQ(potential.potential->bailout, 20);
  // A field that is no number reads as 0, as Fractint reads it.
  EXPECT_EQ(read_coloring_options(entry_of("potential=255/x"))
                .value()
                .potential->slope,
            0);
  // 255 and -8 are the outermost numbers outside= takes; their neighbours 256 and -9 are in the
  // test of refused values. -1 is missing here because it means iter and has its row in the table
  // above.
  const std::pair<const char*, int32_t> numbers[] = {{"outside=7", 7},
                                                     {"outside=255", 255},
                                                     {"outside=-2", 0},
                                                     {"outside=-8", 0}};
  for (auto [text, number] : numbers) {
    OutsideRule rule = read_coloring_options(entry_of(text)).value().outside;
    EXPECT_EQ(rule.kind, OutsideRule::Kind::kNumber) << text;
    EXPECT_EQ(rule.number, number) << text;
  }
}

// Covers the items that are mostly independent of each other, two or three to a row, which also
// shows that they can stand in one entry.
TEST(ReadColoringOptions, TheOtherItems) {
  // distest and width are the N and W of distest=N/W. The first row sets none of these items and
  // so lists the defaults: 1, 0.01, 0, 71, false, -1, guessing and -1. In distest=-5/0 the width
  // stays 71, because a width of 0 asks for the default.
  struct Case {
    const char* text;
    int32_t periodicity;
    double proximity;
    int32_t distest;
    double width;
    bool finattract;
    int32_t fillcolor;
    Passes passes;
    int32_t biomorph;
  } cases[] = {
      {"maxiter=150", 1, 0.01, 0, 71, false, -1, Passes::kGuessing, -1},
      {"periodicity=0 proximity=0.5", 0, 0.5, 0, 71, false, -1,
       Passes::kGuessing, -1},
      {"periodicity=no", 0, 0.01, 0, 71, false, -1, Passes::kGuessing, -1},
      {"periodicity=show passes=1", -1, 0.01, 0, 71, false, -1, Passes::kOne,
       -1},
      {"periodicity=-256 passes=3", -256, 0.01, 0, 71, false, -1, Passes::kOne,
       -1},
      {"distest=2000/10/1024/768 passes=t", 1, 0.01, 2000, 10, false, -1,
       Passes::kTesseral, -1},
      {"distest=-5/0 finattract=yes", 1, 0.01, -5, 71, true, -1,
       Passes::kGuessing, -1},
      {"fillcolor=254 passes=b biomorph=0", 1, 0.01, 0, 71, false, 254,
       Passes::kBoundary, 0},
      {"fillcolor=normal finattract=no biomorph=-5", 1, 0.01, 0, 71, false, -1,
       Passes::kGuessing, -5},
      {"proximity=abc biomorph=-1", 1, 0, 0, 71, false, -1, Passes::kGuessing,
       -1},
  };
  // In the last row proximity=abc expects 0 and not 0.01: the item is present, so its reader
  // replaces the default even with text that is no number.
  for (const Case& c : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(c.text));
    ASSERT_TRUE(r.ok()) << c.text;
    const ColoringOptions& o = r.value();
    EXPECT_EQ(o.periodicity, c.periodicity) << c.text;
    // Exact comparison of doubles works here: 0 and 0.5 have exact binary forms, and 0.01 is the
    // same literal as the default in ColoringOptions.
    EXPECT_EQ(o.proximity, c.proximity) << c.text;
    EXPECT_EQ(o.distest.n, c.distest) << c.text;
    EXPECT_EQ(o.distest.width, c.width) << c.text;
    EXPECT_EQ(o.finattract, c.finattract) << c.text;
    EXPECT_EQ(o.fillcolor, c.fillcolor) << c.text;
    EXPECT_EQ(o.passes, c.passes) << c.text;
    EXPECT_EQ(o.biomorph, c.biomorph) << c.text;
  }
}

// unshown should list only items that could not be carried over. The first row writes many items
// with harmless values, such as potential=0/0/0 and biomorph=-1, and expects none of them in the
// list.
TEST(ReadColoringOptions, NamesTheOptionsThatAreNotCarried) {
  struct Case {
    const char* text;
    std::vector<std::string> unshown;
  } cases[] = {
      {"passes=1 bailoutest=mod bailout=4 fillcolor=-1 decomp=0 "
       "potential=0/0/0 outside=iter distest=0 biomorph=-1 invert=0 "
       "params=0/0 inside=0 float=y periodicity=0 symmetry=none",
       {}},
      {"inside=bof60 logmap=old outside=tdis distest=1 finattract=y", {}},
      {"biomorph=x", {"biomorph=x"}},
  };
  for (const Case& c : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(c.text));
    ASSERT_TRUE(r.ok()) << c.text;
    // Compares whole vectors, so an extra item, a missing one or a changed spelling fails.
    EXPECT_EQ(r.value().unshown, c.unshown) << c.text;
  }
}

// What Fractint refuses ("I couldn't understand the argument") stops the
// conversion, with what the item takes.
TEST(ReadColoringOptions, RefusesWhatFractintRefuses) {
  // Shared by the inside= rows. It begins with the item's name because it follows "cannot be read:
  // " in the message.
  const char kInside[] =
      "inside takes a colour number from 0 up, maxiter, or one of the modes "
      "zmag, bof60, bof61, epsiloncross, startrail, period, atan and fmod";
  const char kOutside[] =
      "outside takes iter, real, imag, mult, summ, atan, fmod, tdis or a "
      "colour number from 0 to 255";
  // message leaves out the opening "The entry's" and the line breaks, which the check below adds
  // for all rows. The std::string in some rows is needed for the +, since two char arrays cannot
  // be added.
  struct Case {
    const char* text;
    std::string message;
  } cases[] = {
      {"inside=epscross",
       std::string("inside=epscross cannot be read: ") + kInside},
      {"inside=-3", std::string("inside=-3 cannot be read: ") + kInside},
      {"inside=", std::string("inside= cannot be read: ") + kInside},
      {"inside=2.5", std::string("inside=2.5 cannot be read: ") + kInside},
      {"outside=256", std::string("outside=256 cannot be read: ") + kOutside},
      {"outside=-9", std::string("outside=-9 cannot be read: ") + kOutside},
      {"outside=x", std::string("outside=x cannot be read: ") + kOutside},
      {"decomp=2.5",
       "decomp=2.5 cannot be read: decomp takes a whole number of sectors "
       "and a whole bailout, D/B"},
      {"decomp=0/abc",
       "decomp=0/abc cannot be read: decomp takes a whole number of sectors "
       "and a whole bailout, D/B"},
      {"periodicity=abc",
       "periodicity=abc cannot be read: periodicity takes a whole number, "
       "yes, no or show"},
      {"distest=abc",
       "distest=abc cannot be read: distest takes a whole number and a "
       "width, N/W, from 0 for none"},
      {"finattract=1",
       "finattract=1 cannot be read: finattract takes yes or no"},
      {"fillcolor=2.5",
       "fillcolor=2.5 cannot be read: fillcolor takes a colour number, or "
       "normal"},
      {"passes=x",
       "passes=x cannot be read: passes takes 1, 2, 3, g, b, t, d, o, s or "
       "p"},
      {"bailoutest=square",
       "bailoutest=square cannot be read: bailoutest takes mod, real, imag, "
       "or, and, manh or manr"},
      {"bailout=-4",
       "bailout=-4 cannot be read: bailout takes a number from 0 up"},
      {"invert=auto",
       "invert=auto cannot be read: invert takes numbers, the radius and the "
       "centre, R/X/Y"},
      {"reset=x logmap=9",
       "reset=x cannot be read: reset takes a release number such as 1960"},
  };
  // The row inside= shows that an empty value is not the same as an absent item: it reaches the
  // reader and is refused. In reset=x logmap=9 the error comes from read_release, and the readable
  // logmap= after it makes no difference.
  for (const Case& c : cases) {
    Result<ColoringOptions> r = read_coloring_options(entry_of(c.text));
    // error() is only asked for once the Result is known to hold one.
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error().failure, Failure::kUnusableValue) << c.text;
    // Compares the full text, so a change of wording in a reader has to be made in this table too.
    EXPECT_EQ(r.error().message, "\nThe entry's " + c.message + "\n") << c.text;
  }
}
