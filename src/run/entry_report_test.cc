/*
 * Checks the exact texts of the entry report by building plans, files and counts in memory, with
 * no conversion and no file written. One renamed entry that shows a picture serves all three
 * tellings, so their wordings can be compared side by side. The summary and the closing lines are
 * checked on their own.
 */
#include "run/entry_report.h"

#include <gtest/gtest.h>

namespace {

// An entry renamed twice whose pigment shows a picture.
PlannedEntry renamed_entry() {
  PlannedEntry p;
  p.entry.name = "Seahorse-1";
  // The include file comes first, then the pigment. Each renaming below lists the name wanted, the
  // entry that holds it and the name given instead.
  p.names = {"Seahorse_2.inc", "Seahorse_1_2"};
  p.renamings = {{"Seahorse.inc", "Sea", "Seahorse_2.inc"},
                 {"Seahorse_1", "Sea", "Seahorse_1_2"}};
  return p;
}

IncludeFile picture_file() {
  IncludeFile file;
  file.path = "out/Seahorse_2.inc";
  PictureFile picture;
  picture.path = "out/Seahorse_2.png";
  // The report shows this name and not the path above it, so the expected texts have no folder
  // before the picture.
  picture.name = "Seahorse_2.png";
  picture.width = 40;
  picture.height = 30;
  file.pigment = picture;
  return file;
}

}  // namespace

TEST(EntryReport, AConvertedEntryInEachTelling) {
  // Both widths exceed their texts by a little: Seahorse-1 has 10 letters, so 2 blanks of padding
  // and 2 of gap follow it; Seahorse_2.inc has 14, so 1 and 2.
  const Columns columns{12, 15};
  // Status 0 makes the text a warning to a conversion that succeeded.
  const Outcome outcome{0, "its random cells depend on a random seed"};
  Told classic = converted(Telling::kClassic, columns, renamed_entry(),
                           picture_file(), outcome);
  EXPECT_EQ(classic.out,
            "  Seahorse-1    Seahorse_2.inc   converted, a picture of 40x30 "
            "pixels, Seahorse_2.png; warning: its random cells depend on a "
            "random seed\n"
            "    Seahorse.inc is taken by Sea: Seahorse_2.inc instead\n"
            "    Seahorse_1 is taken by Sea: Seahorse_1_2 instead\n");
  Told files = converted(Telling::kFiles, columns, renamed_entry(),
                         picture_file(), outcome);
  EXPECT_EQ(files.out,
            "out/Seahorse_2.inc: pigment Seahorse_1_2 (entry Seahorse-1), a "
            "picture of 40x30 pixels, Seahorse_2.png; Seahorse.inc is taken "
            "by Sea; Seahorse_1 is taken by Sea; warning: its random cells "
            "depend on a random seed\n");
  Told quiet = converted(Telling::kQuiet, columns, renamed_entry(),
                         picture_file(), outcome);
  for (const Told& told : {classic, files, quiet}) EXPECT_EQ(told.err, "");
  EXPECT_EQ(quiet.out, "");
}

TEST(EntryReport, TheSummaryCountsInTheSingularAndThePlural) {
  struct Case {
    Counts counts;
    const char* text;
  } cases[] = {
      {{1, 1, 0, 0, 0},
       "\n1 view: 1 converted (0 with warnings), 0 not "
       "converted.\n"},
      {{3, 1, 1, 2, 1},
       "\n3 views: 1 converted (1 with warnings), 2 not "
       "converted; 1 formula, IFS or L-system definition "
       "passed over.\n"},
      {{1, 0, 0, 1, 2},
       "\n1 view: 0 converted (0 with warnings), 1 not "
       "converted; 2 formula, IFS or L-system definitions "
       "passed over.\n"
       "\nNo view converted: no contact sheet written.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(summary(Telling::kClassic, c.counts).out, c.text);
    EXPECT_EQ(summary(Telling::kFiles, c.counts).out, "");
  }
}

TEST(EntryReport, TheLastFilesAndAStopInEachTelling) {
  Settings settings;
  settings.parameter_filename = "pars/one.par";
  settings.povray_path = "out";
  // The vintarex.inc line appears without the setting being touched, so writing that file is the
  // default.
  Told files =
      last_files(Telling::kFiles, settings, "out/one_sheet.pov", "a", 1, true);
  EXPECT_EQ(files.out,
            "out/vintarex.inc: pigment vintarex, the same as a\n"
            "out/one_sheet.pov: contact sheet of 1 pigment; render it in its "
            "folder: povray +W800 +H600 one_sheet.pov\n");
  settings.write_vintarex_inc = false;
  // With vintarex.inc switched off and whole_file false, neither line has a reason to appear.
  EXPECT_EQ(
      last_files(Telling::kFiles, settings, "out/one_sheet.pov", "a", 1, false)
          .out,
      "");
  // Here whole_file is true again, so the line of the sheet is what the quiet telling has to leave
  // out.
  EXPECT_EQ(
      last_files(Telling::kQuiet, settings, "out/one_sheet.pov", "a", 1, true)
          .out,
      "");

  // The message opens with a newline and breaks in the middle before two blanks. The classic
  // telling keeps all that, while the quiet one gives a single line with one blank at the break.
  const Error error{Failure::kOutputFailed,
                    "\nThere was an error opening\n  the file\n",
                    "file: Is a directory\n"};
  Told classic = stopped(Telling::kClassic, error);
  EXPECT_EQ(classic.out, error.message + error.detail);
  EXPECT_EQ(classic.err, "");
  Told quiet = stopped(Telling::kQuiet, error);
  EXPECT_EQ(quiet.out, "");
  EXPECT_EQ(quiet.err,
            "vintarex: There was an error opening the file\n"
            "file: Is a directory\n");
}
