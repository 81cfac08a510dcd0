/*
 * Checks the file names, the string literals and the scene's text by comparing strings, without
 * running POV-Ray.
 */
#include "output/contact_sheet.h"

#include <gtest/gtest.h>

TEST(SheetFilename, IsTheParameterFilesOwnNameWithoutExtension) {
  EXPECT_EQ(sheet_filename("fractint.par"), "fractint_sheet.pov");
  EXPECT_EQ(sheet_filename("/home/me/views.v2.par"), "views.v2_sheet.pov");
  // The dot belongs to the directory, so nothing is cut.
  EXPECT_EQ(sheet_filename("d.x/views"), "views_sheet.pov");
}

TEST(PovString, EscapesQuotesAndShowsOnlyPrintableAscii) {
  EXPECT_EQ(pov_string("Rna?"), "\"Rna?\"");
  EXPECT_EQ(pov_string("say\"hi\"\\"), "\"say\\\"hi\\\"\\\\\"");
  // The accented letter is two bytes and the control character one, hence three question marks.
  EXPECT_EQ(pov_string("caf\xc3\xa9\x01"), "\"caf???\"");
  // POV-Ray takes 255 characters between the quotes, an escape counting two.
  const std::string a255(255, 'a');
  EXPECT_EQ(pov_string(a255), "\"" + a255 + "\"");
  EXPECT_EQ(pov_string(a255 + "bc"), "\"" + a255 + "\"");
  // After 254 characters the escaped quote would make 256. The text ends there, so the x is
  // dropped although it would fit.
  EXPECT_EQ(pov_string(a255.substr(1) + "\"x"), "\"" + a255.substr(1) + "\"");
  // 127 escapes fill 254 characters; one more would make 256.
  EXPECT_EQ(pov_string(std::string(200, '\\')),
            "\"" + std::string(254, '\\') + "\"");
}

TEST(ContactSheet, IncludesEveryFileAndLaysTheTilesOutInRows) {
  std::vector<SheetTile> tiles = {
      {"Hypnoteyes", {"Hypnotey.inc", "Hypnoteyes"}},
      {"Hypnoteyes2", {"Hypnotey_2.inc", "Hypnoteyes2"}},
      {"Say\"when\"", {"Say\"when.inc", "Say_when_"}},
  };
  // A cell is 2.15 by 2.025, which puts the second tile at x = 1.075 + 2.15 and the third at y =
  // -0.825 - 2.025.
  std::string sheet = contact_sheet_text("fractint.par", tiles, 2, 1.5);
  // Three 4:3 tiles with their labels fill a 4:3 picture best two abreast.
  for (const char* line : {
           "//   povray +W800 +H600 fractint_sheet.pov\n",
           "\n#version 3.7;\n",
           "\n#include \"Hypnotey.inc\"\n#include \"Hypnotey_2.inc\"\n"
           "#include \"Say\\\"when.inc\"\n",
           "\n#macro vintarex_tile(Pigment, Name, X, Y)\n",
           "\n    <-1, -0.75, 0>, <1, 0.75, 0.01>\n",
           "\nvintarex_tile(Hypnoteyes, \"Hypnoteyes\", 1.075, -0.825)\n"
           "vintarex_tile(Hypnoteyes2, \"Hypnoteyes2\", 3.225, -0.825)\n"
           "vintarex_tile(Say_when_, \"Say\\\"when\\\"\", 1.075, -2.85)\n",
       }) {
    EXPECT_NE(sheet.find(line), std::string::npos) << line << sheet;
  }
}

TEST(ContactSheet, ManyTilesFormANearlySquareGrid) {
  // 7 and 8 columns both need 7 rows and reach the same scale, so this also holds the tie to the
  // fewer columns.
  std::vector<SheetTile> tiles(49, {"x", {"x.inc", "x"}});
  std::string sheet = contact_sheet_text("x.par", tiles, 2, 1.5);
  // Seven abreast: the last tile starts the seventh row.
  EXPECT_NE(sheet.find("vintarex_tile(x, \"x\", 13.975, -12.975)\n"),
            std::string::npos);
}
