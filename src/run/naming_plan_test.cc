#include "run/naming_plan.h"

#include <gtest/gtest.h>

#include "base/platform.h"

namespace {

ListedEntry entry(const std::string& name, const std::string& body) {
  return ListedEntry{name, fractint::read_entry_items(name, body)};
}

const std::vector<ListedEntry> kEntries = {
    entry("Seahorse_Valley", "  corners=-2/1/-1/1\n"),
    entry("Seahorse_Tail", "  corners=-2/1/-1/1\n"),
    entry("vintarex", "  corners=-2/1/-1/1\n"),
    entry("frm:Cubic", "  z=pixel: z=z*z*z+pixel, |z|<4\n"),
    entry("fire", "  corners=-2/1/-1/1\n"),
    entry("burning", "  corners=-2/1/-1/1 colors=@fire\n"),
};

}  // namespace

// Names are given in file order, each taken one moving the later ones to
// _2; vintarex.inc and the identifier vintarex are the run's own.
TEST(PlanNames, GivesEveryViewNamesOfItsOwnInFileOrder) {
  struct Want {
    const char* file;
    const char* pigment;
    const char* colormap;              // the colour map's name, when renamed
    std::vector<std::string> renamed;  // "wanted by holder: given"
  } const want[] = {
      {"Seahorse.inc", "Seahorse_Valley", "", {}},
      {"Seahorse_2.inc",
       "Seahorse_Tail",
       "",
       {"Seahorse.inc by Seahorse_Valley: Seahorse_2.inc"}},
      {"vintarex_2.inc",
       "t_vintarex",
       "",
       {"vintarex.inc by vintarex itself: vintarex_2.inc"}},
      {"", "", "", {}},  // a formula, passed over
      {"fire.inc", "fire", "", {}},
      {"burning.inc", "burning", "fire_2", {"fire by fire: fire_2"}},
  };
  Settings settings;
  settings.colormap_inside = false;
  std::vector<PlannedEntry> plans =
      plan_names(settings, kEntries, true, IncludeNaming::kEightCharacters);
  ASSERT_EQ(plans.size(), std::size(want));
  for (size_t k = 0; k < plans.size(); ++k) {
    const PlannedEntry& p = plans[k];
    EXPECT_EQ(p.entry.name, kEntries[k].name);
    EXPECT_EQ(p.names.texture_include_filename, want[k].file) << k;
    EXPECT_EQ(p.names.pov_texture_name, want[k].pigment) << k;
    EXPECT_EQ(p.settings.pov_colormap_name, want[k].colormap) << k;
    std::vector<std::string> renamed;
    for (const Renaming& r : p.renamings) {
      renamed.push_back(r.wanted + " by " + r.holder + ": " + r.given);
    }
    EXPECT_EQ(renamed, want[k].renamed) << k;
  }
  EXPECT_EQ(plans[3].defines, "a formula");
}

// Named entries are each tried as a view, a definition too.
TEST(PlanNames, NamedDefinitionsAreNamedAsViews) {
  std::vector<PlannedEntry> plans =
      plan_names(Settings{}, {kEntries[3], kEntries[0]}, false,
                 IncludeNaming::kEightCharacters);
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(plans[0].defines, "a formula");
  EXPECT_EQ(plans[0].settings.parameter_name, "frm:Cubic");
  // On Windows a ':' would name a stream of the file frm.
  EXPECT_EQ(plans[0].names.texture_include_filename,
            native_path_syntax() == PathSyntax::kWindows ? "frm_Cubi.inc"
                                                         : "frm:Cubi.inc");
  EXPECT_EQ(plans[1].names.texture_include_filename, "Seahorse.inc");
}

// Whole names made portable may meet where the entry names differ: in
// letter case, or in characters a file name cannot hold.
TEST(PlanNames, WholeNamesTakenInAnyCaseMoveTheLaterOnesOn) {
  const std::vector<ListedEntry> entries = {
      entry("Seahorse_Valley", "  corners=-2/1/-1/1\n"),
      entry("Seahorse_Tail", "  corners=-2/1/-1/1\n"),
      entry("SEAHORSE_VALLEY", "  corners=-2/1/-1/1\n"),
      entry("Rna?", "  corners=-2/1/-1/1\n"),
      entry("Rna*", "  corners=-2/1/-1/1\n"),
      entry("Vintarex", "  corners=-2/1/-1/1\n"),
      entry("con", "  corners=-2/1/-1/1\n"),
  };
  struct Want {
    const char* file;
    const char* renamed;  // "wanted by holder", when taken
  } const want[] = {
      {"Seahorse_Valley.inc", ""},
      {"Seahorse_Tail.inc", ""},
      {"SEAHORSE_VALLEY_2.inc", "SEAHORSE_VALLEY.inc by Seahorse_Valley"},
      {"Rna_.inc", ""},
      {"Rna__2.inc", "Rna_.inc by Rna?"},
      {"Vintarex_2.inc", "Vintarex.inc by vintarex itself"},
      {"con_.inc", ""},
  };
  std::vector<PlannedEntry> plans =
      plan_names(Settings{}, entries, true, IncludeNaming::kWholeName);
  ASSERT_EQ(plans.size(), std::size(want));
  for (size_t k = 0; k < plans.size(); ++k) {
    const PlannedEntry& p = plans[k];
    EXPECT_EQ(p.names.texture_include_filename, want[k].file) << k;
    std::string renamed;
    for (const Renaming& r : p.renamings) {
      if (r.given == p.names.texture_include_filename) {
        renamed = r.wanted + " by " + r.holder;
      }
    }
    EXPECT_EQ(renamed, want[k].renamed) << k;
  }
}
