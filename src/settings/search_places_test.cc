/*
 * Checks the paths built under FRACTDIR, the text that reports them, and how the settings become
 * the three folders. Path lists and texts are compared whole, so order, slashes and padding count
 * as much as content.
 */
#include "settings/search_places.h"

#include <gtest/gtest.h>

TEST(FractdirPlaces, FractintsFolderThenItsFolderForTheKind) {
  struct Case {
    // Empty means not set and gives no place at all; with or without a slash at its end, the
    // folder is joined to the name by a single one.
    std::string fractdir;
    std::string name;
    FractintFile kind;
    // A path listed here is left out of the result, while the other place of the same name stays.
    std::vector<std::string> before;
    std::vector<std::string> paths;  // of the places, in order
  } cases[] = {
      {"", "chroma.map", FractintFile::kPalette, {}, {}},
      {"/f",
       "chroma.map",
       FractintFile::kPalette,
       {},
       {"/f/chroma.map", "/f/map/chroma.map"}},
      {"/f/",
       "my.frm",
       FractintFile::kFormula,
       {},
       {"/f/my.frm", "/f/formula/my.frm"}},
      {"f",
       "fractint.ifs",
       FractintFile::kIfs,
       {},
       {"f/fractint.ifs", "f/ifs/fractint.ifs"}},
      {"/f",
       "maps/blue.map",
       FractintFile::kPalette,
       {},
       {"/f/maps/blue.map", "/f/map/maps/blue.map"}},
      // An absolute name is read as it stands, nowhere else.
      {"/f", "/m/chroma.map", FractintFile::kPalette, {}, {}},
      // FRACTDIR as fp: its folder is looked in already.
      {"/f",
       "chroma.map",
       FractintFile::kPalette,
       {"/f/chroma.map"},
       {"/f/map/chroma.map"}},
  };
  for (const Case& c : cases) {
    // No expected path holds fp or the parameter file, so the outcome rests on the four values of
    // the case alone.
    FractintFolders folders{"fp", "views.par", c.fractdir};
    std::vector<SearchPlace> places =
        fractdir_places(folders, c.name, c.kind, c.before);
    EXPECT_EQ(paths_of(places), c.paths) << c.fractdir << " " << c.name;
  }
}

TEST(FractdirPlaces, SayWhichFolderOfFractdirEachIs) {
  std::vector<SearchPlace> places =
      fractdir_places(FractintFolders{"", "v.par", "/home/me/fractint"},
                      "chroma.map", FractintFile::kPalette, {});
  // The reasons line up: the first path has 28 characters and gets 6 spaces, the second has 32 and
  // gets 2, so both brackets open after 34.
  EXPECT_EQ(looked_in_text(places, fractdir_note(FractintFile::kPalette)),
            "Looked for as:\n"
            "  /home/me/fractint/chroma.map      (in "
            "FRACTDIR=/home/me/fractint)\n"
            "  /home/me/fractint/map/chroma.map  (in FRACTDIR's map folder)\n"
            "FRACTDIR=FOLDER in the environment adds Fractint's folder and its "
            "map folder, looked in last.\n");
}

TEST(FractintFolders, CarryFractdirFromTheSettings) {
  Settings s;
  s.fractint_path = "fr";
  s.parameter_filename = "views.par";
  s.fractdir = "/f";
  FractintFolders folders = fractint_folders(s);
  EXPECT_EQ(folders.fractint_path, "fr");
  EXPECT_EQ(folders.parameter_file, "fr/views.par");
  EXPECT_EQ(folders.fractdir, "/f");
}
