/*
 * Checks which formula an entry's formulafile= and formulaname= lead to, and what comes of turning
 * it into an orbit. The formula files live in a map from path to text, so the places searched and
 * their order show in the path returned or in the error's wording. The search is tested first by
 * itself, then through the orbit built from its result: its errors, its warnings, and last a run
 * of the orbit whose end point proves that the entry's values reached the formula.
 */
#include "conversion/formula_orbit.h"

#include <gtest/gtest.h>

#include <map>

#include "base/platform.h"
#include "entry_of.h"
#include "formula/orbit_eval.h"
#include "fractint/formula_entry.h"

namespace {

// Files in memory, by path.
FileReader files(std::map<std::string, std::string> texts) {
  // The map is captured by value, so the reader stays usable after the argument is gone. A path
  // outside the map gives nullopt, which the search reports as "not there", unlike a file that is
  // present but lacks the formula.
  return [texts](const std::string& path) -> std::optional<std::string> {
    auto found = texts.find(path);
    if (found == texts.end()) return std::nullopt;
    return found->second;
  };
}

// An empty `fractdir` stands for no FRACTDIR, which leaves its two places out of the search.
// Settings not named here keep their defaults.
FractintFolders in(const std::string& fp, const std::string& pf,
                   const std::string& fractdir = "") {
  Settings s;
  s.fractint_path = fp;
  s.parameter_filename = pf;
  s.fractdir = fractdir;
  return fractint_folders(s);
}

// An entry of views.par.
fractint::Entry view_entry(const std::string& items) {
  return entry_of(items, "view");
}

// The formula is spelled Mset while kEntry asks for MSET, so every search that finds it also shows
// that case is ignored. Errors quote the entry's spelling while the formula is sought and the
// file's own once it is found.
const char kMset[] = "Mset { z = pixel : z = sqr(z) + pixel, |z| <= 4 }\n";
const char kEntry[] =
    "type=formula formulafile=my.frm formulaname=MSET float=y";

// In each case the places before the expected one lack the file or hold it without the formula,
// and where a later place has the formula too, the earlier must win.
TEST(FindEntryFormula, LooksBesideTheParameterFileInFpInItThenInFractdir) {
  const Corners view;
  struct Case {
    const char* why;
    std::map<std::string, std::string> files;
    const char* path;
  } cases[] = {
      {"beside the parameter file first",
       {{"/p/my.frm", kMset}, {"frm/my.frm", kMset}},
       "/p/my.frm"},
      {"then in fp", {{"frm/my.frm", kMset}}, "frm/my.frm"},
      {"a file without the formula is passed",
       {{"/p/my.frm", "Other { z = 1 }"}, {"frm/my.frm", kMset}},
       "frm/my.frm"},
      {"then the parameter file's frm: entries",
       {{"/p/views.par", "view {\n}\nfrm:Mset {z=0:z=z+1,z<5}\n"},
        {"/f/my.frm", kMset}},
       "/p/views.par"},
      {"then FRACTDIR", {{"/f/my.frm", kMset}}, "/f/my.frm"},
      {"then FRACTDIR's formula folder",
       {{"/f/my.frm", "Other { z = 1 }"}, {"/f/formula/my.frm", kMset}},
       "/f/formula/my.frm"},
  };
  for (const Case& c : cases) {
    Result<FoundFormula> found = find_entry_formula(
        in("frm", "/p/views.par", "/f"), view_entry(kEntry), files(c.files));
    // value() below needs a found formula, so a failure here ends the test and leaves the
    // remaining cases unrun.
    ASSERT_TRUE(found.ok()) << c.why;
    EXPECT_EQ(found.value().path, c.path) << c.why;
  }
}

// The message names the places fp and the parameter file give; the lines
// after it name FRACTDIR's.
TEST(FindEntryFormula, NotFoundNamesFractdirsPlacesAfterTheMessage) {
  const std::string message =
      "\nThe formula MSET was not found. Looked for it in /p/my.frm (not "
      "there), frm/my.frm (not there), my.frm (not there) and frm:MSET in "
      "/p/views.par. fp= names the folder of formula files.\n";
  const std::string note =
      "FRACTDIR=FOLDER in the environment adds Fractint's folder and its "
      "formula folder, looked in last.\n";
  struct Case {
    std::string fractdir;
    std::string detail;
  } cases[] = {
      {"", note},
      {"/f",
       "Looked for it in FRACTDIR=/f too: /f/my.frm (no such formula) and "
       "/f/formula/my.frm (not there).\n" +
           note},
  };
  for (const Case& c : cases) {
    // One file serves both cases: without FRACTDIR /f/my.frm is not looked at, and with it the
    // file is there but holds only the formula x, hence "no such formula" beside the other
    // folder's "not there".
    Result<FoundFormula> found =
        find_entry_formula(in("frm", "/p/views.par", c.fractdir),
                           view_entry(kEntry), files({{"/f/my.frm", "x{}"}}));
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error().message, message);
    EXPECT_EQ(found.error().detail, c.detail);
  }
}

// A formula file named on DOS: where its path is one, tried as it stands;
// then by its own name where Fractint looks.
TEST(FindEntryFormula, AFileNamedWithDosFoldersByItsOwnName) {
  const char* entry =
      "type=formula formulafile=C:\\FRACTINT\\MY.FRM formulaname=MSET";
  FormulaEntry named = read_formula_entry(view_entry(entry));
  std::vector<std::string> paths = {"/p/MY.FRM", "frm/MY.FRM", "MY.FRM"};
  // Only under Windows path syntax is the whole name a path, and it then comes ahead of the places
  // built from MY.FRM alone.
  if (native_path_syntax() == PathSyntax::kWindows) {
    paths.insert(paths.begin(), "C:\\FRACTINT\\MY.FRM");
  }
  EXPECT_EQ(formula_paths(in("frm", "/p/views.par"), named), paths);
  Result<FoundFormula> found =
      find_entry_formula(in("frm", "/p/views.par"), view_entry(entry),
                         files({{"frm/MY.FRM", kMset}}));
  ASSERT_TRUE(found.ok());
  EXPECT_EQ(found.value().path, "frm/MY.FRM");
  // The formula lies only in FRACTDIR's formula folder, so the folders must be stripped from the
  // DOS name there as well.
  Result<FoundFormula> in_fractdir =
      find_entry_formula(in("frm", "/p/views.par", "/f"), view_entry(entry),
                         files({{"/f/formula/MY.FRM", kMset}}));
  ASSERT_TRUE(in_fractdir.ok());
  EXPECT_EQ(in_fractdir.value().path, "/f/formula/MY.FRM");
}

TEST(FormulaOrbit, ErrorsNameTheFileTheFormulaAndThePlace) {
  struct Case {
    std::string entry;
    std::map<std::string, std::string> files;
    // Lines count from the top of the file, comments included, and columns from 1: in "  z = z^-2"
    // on the fourth line the minus sign is column 9. A missing '}' is placed just after the
    // opening brace, not at the end of the file.
    std::string message;
  } cases[] = {
      {kEntry,
       {},
       "\nThe formula MSET was not found. Looked for it in /p/my.frm (not "
       "there), frm/my.frm (not there), my.frm (not there) and frm:MSET in "
       "/p/views.par. fp= names the folder of formula files.\n"},
      {kEntry,
       {{"frm/my.frm", "Other { }"}},
       "\nThe formula MSET was not found. Looked for it in /p/my.frm (not "
       "there), frm/my.frm (no such formula), my.frm (not there) and frm:MSET "
       "in /p/views.par. fp= names the folder of formula files.\n"},
      {"type=formula",
       {},
       "\nThe entry view of type formula has no formulaname=.\n"},
      {kEntry,
       {{"frm/my.frm", "; two lines\nMset {\n  z = pixel :\n  z = z^-2\n}"}},
       "\nThe formula Mset in frm/my.frm at line 4, column 9: a negative "
       "exponent needs parentheses: ^(-...).\n"},
      {kEntry,
       {{"frm/my.frm", "Mset {\n z = sine(pixel) : z = z }"}},
       "\nThe formula Mset in frm/my.frm at line 2, column 6: sine is no "
       "function of the formula language.\n"},
      {kEntry,
       {{"frm/my.frm", "Mset {\n z = pixel : z = z"}},
       "\nThe formula Mset in frm/my.frm at line 1, column 7: the file ends "
       "before the formula's '}'.\n"},
  };
  for (const Case& c : cases) {
    Diagnostics notes;
    Result<Orbit> orbit =
        formula_orbit(in("frm", "/p/views.par"), view_entry(c.entry), Corners{},
                      ImageSize{}, 150, files(c.files), notes);
    ASSERT_FALSE(orbit.ok()) << c.message;
    // An entry without formulaname= fails in the same way as a formula not found or not parsed.
    EXPECT_EQ(orbit.error().failure, Failure::kBadFormula);
    EXPECT_EQ(orbit.error().message, c.message);
  }
}

TEST(FormulaOrbit, WarnsOfWhatTheTextureShowsOtherwise) {
  Diagnostics notes;
  Result<Orbit> orbit = formula_orbit(
      in("", "views.par"),
      view_entry("type=formula formulafile=a.frm formulaname=w"), Corners{},
      ImageSize{}, 150,
      files({{"a.frm", "w { z = z*z + pixel + whitesq, |z| < 4 }"}}), notes);
  ASSERT_TRUE(orbit.ok());
  // The order counts: whitesq comes before the missing ':'. The size is that of a default
  // ImageSize, since whitesq follows the screen passed in.
  EXPECT_EQ(briefs_of(notes),
            (Messages{"formula uses whitesq: drawn for a screen of 1024x768",
                      "formula without ':'"}));
  // Guards the index below, which would otherwise read past the end.
  ASSERT_EQ(texts_of(notes).size(), 2u);
  EXPECT_EQ(texts_of(notes)[1],
            "\nThe formula w has no ':', so nothing is set for each pixel: "
            "Fractint carries every value over from the pixel drawn before, "
            "the texture starts them at 0.\n");
}

TEST(FormulaOrbit, TheEntryGivesTheFormulasNames) {
  // p1 from params=, fn1 from function=, ismand=n.
  Diagnostics notes;
  Result<Orbit> orbit = formula_orbit(
      in("", "views.par"),
      view_entry("type=formula formulafile=a.frm formulaname=f params=0/2 "
                 "function=ident/sin ismand=n float=y"),
      Corners{}, ImageSize{}, 150,
      files({{"a.frm",
              "f { z = fn1(pixel) + p1 * (1 - ismand) : z = z + 1, "
              "|z| < 9 }"}}),
      notes);
  ASSERT_TRUE(orbit.ok());
  EXPECT_TRUE(notes.empty());
  // From 0.5 + 2i, |z| reaches 9 at the third step.
  OrbitStop stop = run_orbit(orbit.value(), 0.5, 0, 150);
  EXPECT_TRUE(stop.stopped);
  EXPECT_EQ(stop.count, 2);
  // Pixel 0.5 goes through ident, and p1 = 0+2i is kept whole because ismand=n makes the factor 1,
  // so z starts at 0.5+2i. The first pass gives 1.5+2i with |z|, the squared modulus, at 6.25; the
  // second gives 2.5+2i at 10.25, which fails |z| < 9. These values are exact in binary, so plain
  // equality holds.
  EXPECT_EQ(stop.x, 2.5);
  EXPECT_EQ(stop.y, 2);
}

}  // namespace
