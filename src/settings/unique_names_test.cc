/*
 * Checks the names handed out when many entries share one TakenNames. The run() helper feeds Step
 * rows through the file, pigment and colour-map functions in turn, compares each name given, and
 * returns the recorded renamings as text, so their holders and order are checked too. Earlier rows
 * fill the maps that later rows collide with, so the order of rows matters. The last three tests
 * call the functions directly, for names cut at a NUL, companions and long identifiers.
 */
#include "settings/unique_names.h"

#include <gtest/gtest.h>

namespace {

// One entry's names as wanted, and as given.
struct Step {
  const char* entry;
  const char* file;
  const char* pigment;
  const char* colormap;  // nullptr: declares none
  const char* given_file;
  const char* given_pigment;
  // Not compared where colormap is null.
  const char* given_colormap;
};

std::string text(const std::vector<Renaming>& renamings) {
  std::string lines;
  for (const Renaming& r : renamings) {
    lines += r.wanted + " is taken by " + r.holder + ": " + r.given + "\n";
  }
  return lines;
}

// Runs the steps in order on names where "vintarex.inc" and "vintarex" are
// the converter's; returns the renamings.
std::string run(const std::vector<Step>& steps) {
  TakenNames taken;
  taken.files["vintarex.inc"] = "vintarex";
  taken.identifiers["vintarex"] = "vintarex";
  std::vector<Renaming> renamings;
  for (const Step& s : steps) {
    // The file name is taken before the pigment, so an entry that loses both has its file's line
    // first in the returned text.
    EXPECT_EQ(take_file_name(taken, s.file, s.entry, renamings), s.given_file)
        << s.entry;
    EXPECT_EQ(take_pigment_name(taken, s.pigment, s.entry, renamings),
              s.given_pigment)
        << s.entry;
    if (s.colormap != nullptr) {
      EXPECT_EQ(take_colormap_name(taken, s.colormap, s.entry, renamings),
                s.given_colormap)
          << s.entry;
    }
  }
  return text(renamings);
}

}  // namespace

// HYPNOTEY.inc finds hypnotey.inc and hypnotey_2.inc held and gets _3. The holder reported is that
// of the wanted name, not of the numbered names passed over.
TEST(UniqueNames, TheLaterEntryGetsTheFirstFreeNumberedName) {
  EXPECT_EQ(run({
                {"Hypnoteyes", "Hypnotey.inc", "Hypnoteyes", nullptr,
                 "Hypnotey.inc", "Hypnoteyes", ""},
                {"Hypnoteyes2", "Hypnotey.inc", "Hypnoteyes2", nullptr,
                 "Hypnotey_2.inc", "Hypnoteyes2", ""},
                // Letter case makes another file only on some systems.
                {"HYPNOTEYES3", "HYPNOTEY.inc", "HYPNOTEYES3", nullptr,
                 "HYPNOTEY_3.inc", "HYPNOTEYES3", ""},
                // A numbered name an earlier entry took is skipped.
                {"Hypnotey_2", "Hypnotey.inc", "Hypnotey_2", nullptr,
                 "Hypnotey_4.inc", "Hypnotey_2", ""},
                // Mended names can meet: a-b and a_b are both a_b.
                {"a-b", "a-b.inc", "a_b", nullptr, "a-b.inc", "a_b", ""},
                {"a_b", "a_b.inc", "a_b", nullptr, "a_b.inc", "a_b_2", ""},
                // The converter's own names.
                {"vintarex", "vintarex.inc", "vintarex", nullptr,
                 "vintarex_2.inc", "vintarex_2", ""},
            }),
            "Hypnotey.inc is taken by Hypnoteyes: Hypnotey_2.inc\n"
            "HYPNOTEY.inc is taken by Hypnoteyes: HYPNOTEY_3.inc\n"
            "Hypnotey.inc is taken by Hypnoteyes: Hypnotey_4.inc\n"
            "a_b is taken by a-b: a_b_2\n"
            "vintarex.inc is taken by vintarex: vintarex_2.inc\n"
            "vintarex is taken by vintarex: vintarex_2\n");
}

// A shared colour map stays with its first holder: the pigment royal is refused because of "one",
// not "two". The suffix goes after the whole wanted name, so royal_2 becomes royal_2_2, not
// royal_3.
TEST(UniqueNames, ColourMapsShareNamesButNeverAPigments) {
  EXPECT_EQ(run({
                {"one", "one.inc", "one", "royal", "one.inc", "one", "royal"},
                {"two", "two.inc", "two", "royal", "two.inc", "two", "royal"},
                {"royal", "royal.inc", "royal", "c_royal", "royal.inc",
                 "royal_2", "c_royal"},
                {"three", "three.inc", "three", "royal_2", "three.inc", "three",
                 "royal_2_2"},
            }),
            "royal is taken by one: royal_2\n"
            "royal_2 is taken by royal: royal_2_2\n");
}

TEST(UniqueNames, AFileNameEndsWhereTheSystemEndsIt) {
  TakenNames taken;
  std::vector<Renaming> renamings;
  using namespace std::string_literals;
  // The s suffix keeps the text after the NUL, where a plain char pointer would end.
  EXPECT_EQ(take_file_name(taken, "a\0x.inc"s, "first", renamings), "a");
  EXPECT_EQ(take_file_name(taken, "a\0y.inc"s, "second", renamings), "a_2");
}

// Without a dot rfind() gives npos and the whole name is kept: ab makes ab.png, as ab.inc does.
std::string with_png(const std::string& name) {
  return name.substr(0, name.rfind('.')) + ".png";
}

// A name cut at a NUL may lose its extension: a file is not given the name
// of another's companion, nor a name whose companion's is taken, in either
// order.
TEST(UniqueNames, AFileAndItsCompanionAreTakenTogether) {
  using namespace std::string_literals;
  // In the second case ab itself is free, but its companion ab.png is the first file, so it
  // becomes ab_2. In the fourth both names want the companion ab.png.
  struct Case {
    std::vector<std::string> wanted;
    std::vector<std::string> given;
  } cases[] = {
      {{"ab\0x.inc"s, "ab.png\0y.inc"s}, {"ab", "ab_2.png"}},
      {{"ab.png\0y.inc"s, "ab\0x.inc"s}, {"ab.png", "ab_2"}},
      {{"ab.inc", "AB.png"}, {"ab.inc", "AB_2.png"}},
      {{"ab.inc", "ab.txt"}, {"ab.inc", "ab_2.txt"}},
  };
  for (const Case& c : cases) {
    TakenNames taken;
    std::vector<Renaming> renamings;
    std::vector<std::string> given;
    for (const std::string& name : c.wanted) {
      given.push_back(
          take_file_name(taken, name, with_png, "first", renamings));
    }
    EXPECT_EQ(given, c.given) << c.given[0];
    ASSERT_EQ(renamings.size(), 1u);
    EXPECT_EQ(renamings[0].holder, "first");
  }
}

// The suffix _2 takes two of the 255 characters, which leaves 253 of the name.
TEST(UniqueNames, NumberedIdentifiersStayWithinPovRaysLength) {
  TakenNames taken;
  std::vector<Renaming> renamings;
  const std::string longest(255, 'v');
  take_pigment_name(taken, longest, "first", renamings);
  std::string given = take_pigment_name(taken, longest, "second", renamings);
  EXPECT_EQ(given, std::string(253, 'v') + "_2");
  ASSERT_EQ(renamings.size(), 1u);
  EXPECT_EQ(renamings[0].holder, "first");
}
