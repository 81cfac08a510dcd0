#include "fractint_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "fractint/coloring_options.h"
#include "fractint/entry.h"
#include "fractint/entry_reader.h"
#include "fractint/fractal_type.h"
#include "fractint_agreement.h"
#include "fractint_escape.h"
#include "sandbox.h"

namespace {

std::string current_test_name() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

// The text of an entry of a parameter file of ../shared (the corpus's or
// our own options.par); nothing when the file is not beside the project.
std::optional<std::string> shared_entry(const std::string& file,
                                        const std::string& entry) {
  std::string path = file == "options"
                         ? "../shared/fractint/options.par"
                         : "../shared/corpus/par/" + file + ".par";
  std::optional<std::string> text = read_dos_text(source_path(path));
  if (!text) return std::nullopt;
  return extract_entry(*text, entry);
}

}  // namespace

TEST(FractintEscapeCount, CountsAsFractintDoesForEachType) {
  struct Case {
    Formula type;
    Point param;
    Point point;
    int32_t maxiter;
    int32_t count;
  } cases[] = {
      // z1 = c = 3 is not tested; z2 = 12 escapes: count 1.
      {Formula::kMandel, {}, {3, 0}, 150, 1},
      // z2 = -1 - 1i, z3 = -1 + 3i escapes: count 2, within maxiter - 1
      // steps only.
      {Formula::kMandel, {}, {-1, 1}, 150, 2},
      {Formula::kMandel, {}, {-1, 1}, 3, 2},
      {Formula::kMandel, {}, {-1, 1}, 2, 0},
      // |z2|^2 = 4 exactly escapes.
      {Formula::kMandel, {}, {-2, 0}, 150, 1},
      {Formula::kMandel, {}, {0, 0}, 150, 0},
      // params= moves the start: z1 = 1.3, z2 = 1.99, z3 = 4.26.
      {Formula::kMandel, {1, 0}, {0.3, 0}, 150, 2},
      // Julia, c = 0: z1 = 1.21 is made without a test, z2 = 1.46,
      // z3 = 2.14 escapes: count 2 (the Mandelbrot set's count here is 1).
      {Formula::kJulia, {}, {1.1, 0}, 150, 2},
      {Formula::kJulia, {0.25, 0}, {0.5, 0}, 150, 0},
      // mandel4: z1 = 1.2, z1^2 = 1.44, z2 = 3.27 escapes.
      {Formula::kMandel4, {}, {1.2, 0}, 150, 1},
      // julia4 tests its first step: z0^2 = 2.0164 escapes, although
      // z1 = z0^4 - 4 = 0.066 would not.
      {Formula::kJulia4, {-4, 0}, {1.42, 0}, 150, 1},
      {Formula::kJulia4, {}, {0.5, 0}, 150, 0},
  };
  for (const Case& c : cases) {
    EscapeOrbit orbit;
    orbit.formula = c.type;
    orbit.param = c.param;
    orbit.maxiter = c.maxiter;
    EXPECT_EQ(fractint_escape_count(orbit, c.point), c.count)
        << static_cast<int>(c.type) << " at " << c.point.x << "," << c.point.y
        << " maxiter " << c.maxiter;
  }
}

TEST(FractintEscape, EscapingZUnderEachBailoutTestAndType) {
  struct Case {
    Formula formula;
    Point param;
    Point point;
    BailoutTest test;
    bool general_loop;
    Escape escape;
  } cases[] = {
      // z2 = -1 - 1i, z3 = -1 + 3i, z4 = -9 - 5i.
      {Formula::kMandel,
       {},
       {-1, 1},
       BailoutTest::kMod,
       false,
       {2, -1, 3, false}},
      {Formula::kMandel,
       {},
       {-1, 1},
       BailoutTest::kImag,
       false,
       {2, -1, 3, false}},
      {Formula::kMandel,
       {},
       {-1, 1},
       BailoutTest::kReal,
       false,
       {3, -9, -5, false}},
      // mandel4 escapes at z1^2 = 2.25 already, or at z2 = 1.44^2 + 1.2.
      {Formula::kMandel4,
       {},
       {1.5, 0},
       BailoutTest::kMod,
       false,
       {1, 2.25, 0, false}},
      {Formula::kMandel4,
       {},
       {1.2, 0},
       BailoutTest::kMod,
       false,
       {1, 1.44 * 1.44 + 1.2, 0, false}},
      // A Julia set's z1 = 6.25 is tested by the general loop only.
      {Formula::kJulia,
       {},
       {2.5, 0},
       BailoutTest::kMod,
       true,
       {1, 6.25, 0, true}},
      {Formula::kJulia,
       {},
       {2.5, 0},
       BailoutTest::kMod,
       false,
       {1, 6.25 * 6.25, 0, false}},
      // z(k+1) = z(k)^2 + z(k-1) + c from z(-1) = z0: 0.69, 1.0761,
      // 2.14799121; manowar starts at the point plus params, with the z
      // before at the point: 1.24, 2.6376.
      {Formula::kManowarJ,
       {0.3, 0},
       {0.3, 0},
       BailoutTest::kMod,
       false,
       {3, 2.1479912099999994, 0, false}},
      {Formula::kManowar,
       {},
       {0.3, 0},
       BailoutTest::kMod,
       false,
       {3, 2.1479912099999994, 0, false}},
      {Formula::kManowar,
       {0.5, 0},
       {0.3, 0},
       BailoutTest::kMod,
       false,
       {2, 2.6376, 0, false}},
  };
  for (const Case& c : cases) {
    EscapeOrbit orbit;
    orbit.formula = c.formula;
    orbit.param = c.param;
    orbit.bailout.test = c.test;
    orbit.general_loop = c.general_loop;
    Escape e = fractint_escape(orbit, c.point);
    std::string name = std::to_string(static_cast<int>(c.formula)) + " at " +
                       std::to_string(c.point.x) + "," +
                       std::to_string(c.point.y);
    EXPECT_EQ(e.count, c.escape.count) << name;
    EXPECT_DOUBLE_EQ(e.x, c.escape.x) << name;
    EXPECT_DOUBLE_EQ(e.y, c.escape.y) << name;
    EXPECT_EQ(e.first_step, c.escape.first_step) << name;
  }
}

// The table's formulas of the first six types stop where the model
// written for them by hand stops, on a grid of points under each bailout
// test and loop.
TEST(FractintEscape, TheTablesFormulasOfTheFirstTypesAgreeWithIt) {
  const char* const kEntries[] = {
      "type=mandel",
      "type=mandel params=0.1/-0.05 bailoutest=manh bailout=9",
      "type=julia params=-0.8/0.156",
      "type=julia params=-0.8/0.156 bailoutest=or",
      "type=mandel4 bailoutest=real",
      "type=julia4 params=0.6/0.55 decomp=4",
      "type=manowar params=0.05/0.02 bailoutest=manr",
      "type=manowarj params=-0.385/-0.0185 bailout=16",
  };
  for (const char* items : kEntries) {
    FractintView view =
        fractint_view(std::string(items) + " corners=-2/2/-1.5/1.5 maxiter=80")
            .value();
    for (int row = 0; row <= 30; ++row) {
      for (int col = 0; col <= 40; ++col) {
        Point p{-2 + 0.1 * col, -1.5 + 0.1 * row};
        Escape hand = fractint_escape(view.orbit, p);
        Escape table = formula_escape(*view.formula, p);
        ASSERT_EQ(hand.count, table.count) << items << " " << p.x << "," << p.y;
        EXPECT_EQ(hand.x, table.x) << items << " " << p.x << "," << p.y;
        EXPECT_EQ(hand.y, table.y) << items << " " << p.x << "," << p.y;
        EXPECT_EQ(hand.first_step, table.first_step) << items;
      }
    }
  }
}

// A Julia set's z1 is tested by the general loop only: an escape there is
// coloured 1, but by its sector under decomp=, as any other escape.
TEST(FractintPicture, AJuliaSetsEscapeAtItsFirstStep) {
  // From -1.5 + 1.1i, z1 = 0.24 - 3.144i escapes, in sector 4 of 4.
  struct Case {
    const char* items;
    int index;
  } cases[] = {
      {"", 1},  // the other loop: z2 = -10.6 - 1.353i escapes, count 1
      {"bailoutest=or", 1},
      {"inside=bof60", 1},
      {"decomp=4", 4},
      {"decomp=4 bailoutest=or", 4},
      {"decomp=2", 2},
  };
  for (const Case& c : cases) {
    FractintView view =
        fractint_view("type=julia params=-0.8/0.156 corners=-2/2/-1.5/1.5 " +
                      std::string(c.items))
            .value();
    EXPECT_EQ(fractint_index_at(view, {-1.5, 1.1}), c.index) << c.items;
  }
}

// Compares the model's picture of each entry with the picture Fractint's
// descendant drew of it: at least `least` of the pixels agree.
void expect_pictures(
    const std::vector<std::pair<std::string, std::string>>& pictures,
    double least) {
  Settings settings;
  settings.fractint_path = source_path("../shared/corpus/frm");
  for (const auto& [file, entry] : pictures) {
    std::string pgm_path = source_path("../shared/fractint/pictures/" + file +
                                       "__" + entry + ".pgm");
    std::optional<IndexPicture> drawn = parse_pgm(read_file(pgm_path));
    std::optional<std::string> text = shared_entry(file, entry);
    if (!drawn || !text) {
      GTEST_SKIP() << current_test_name() << " skipped: no " << pgm_path
                   << " or its entry";
    }
    settings.parameter_filename =
        source_path("../shared/corpus/par/" + file + ".par");
    Result<FractintView> view = entry_view(*text, settings, read_named_file);
    ASSERT_TRUE(view.ok()) << entry << view.error().message;
    double share = index_agreement(
        view_picture(view.value(), drawn->width, drawn->height), *drawn);
    std::printf("%-18s %.4f of the pixels equal\n", entry.c_str(), share);
    EXPECT_GE(share, least) << entry;
  }
}

// Pictures that a Fractint descendant drew from corpus entries (the aspect
// snap, inside=0, the default inside, Julia sets and both logmap rules'
// releases) and from entries of ours (outside=, decomp=, potential= and a
// Man-o-war Julia set at maxiter 1000).
TEST(FractintPicture, AgreesWithPicturesFractintDrew) {
  expect_pictures({{"fractint-demo", "Mandel_Demo"},
                   {"fractint-fractint", "Hypnoteyes"},
                   {"fractint-fractint", "YinFinite"},
                   {"id-gold-make_mig_pieces", "make_mig_00"},
                   {"id-gold-make_mig_pieces", "make_mig_10"},
                   {"id-radar", "Yadv"},
                   {"options", "oreal_m"},
                   {"options", "osumm_j"},
                   {"options", "dec16_m"},
                   {"options", "pot_m"},
                   {"options", "Shell_1000"}},
                  0.999);
}

// Pictures of formula entries of the corpus, where Fractint's periodicity
// check takes some slowly escaping points for inside, which the model does
// not.
TEST(FractintPicture, AgreesWithPicturesOfFormulaEntries) {
  expect_pictures({{"id-BurningShip", "Burning_Ship"},
                   {"id-BurningShip", "Celtic_Heart"},
                   {"id-BurningShip", "Cubic_Buffalo"},
                   {"id-Broken_Arches", "Broken_Arches"},
                   {"id-example3", "ismand_demo_julia"},
                   {"id-id", "RubberDucky"}},
                  0.99);
}

// Pictures of entries of the other built-in types: one of each family that
// the pictures hold, Newton's, the frothy basin's and an inverted view
// among them.
TEST(FractintPicture, AgreesWithPicturesOfTheBuiltInTypes) {
  expect_pictures({{"id-id", "Bows"},
                   {"id-id", "Newton_6"},
                   {"id-id", "Insectarm"},
                   {"id-id", "Stripes"},
                   {"id-id", "Egg"},
                   {"id-id", "Cheshire"},
                   {"id-id", "Mounts"},
                   {"id-id", "EvilFrog"},
                   {"id-example1", "daisy"},
                   {"fractint-phoenix", "totem"}},
                  0.99);
}

// Every escape-time entry of the corpus: the model draws each one (small,
// to stay fast), and the entries whose options a pattern shows are counted.
TEST(FractintPicture, DrawsEveryEscapeTimeEntryOfTheCorpus) {
  std::string dir = source_path("../shared/corpus/par");
  if (!std::filesystem::is_directory(dir)) {
    GTEST_SKIP() << current_test_name() << " skipped: no " << dir;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    if (f.path().extension() == ".par") files.push_back(f.path());
  }
  std::sort(files.begin(), files.end());
  int entries = 0, without_view = 0, shown = 0, without_formula = 0;
  Settings settings;
  settings.fractint_path = source_path("../shared/corpus/frm");
  std::map<std::string, int> unshown;  // option name, entries using it
  for (const std::filesystem::path& path : files) {
    std::optional<std::string> text = read_dos_text(path.string());
    ASSERT_TRUE(text) << path;
    for (const std::string& name : list_entries(*text)) {
      // Formulas kept in parameter files are no views.
      if (name.compare(0, 4, "frm:") == 0) continue;
      std::optional<std::string> entry = extract_entry(*text, name);
      if (!entry) continue;
      const fractint::Entry items = fractint::read_entry_items(name, *entry);
      if (read_fractal_type(items).formula == Formula::kNone) continue;
      ++entries;
      // The program refuses a view without corners.
      if (!fractint::view_corners(items)) {
        ++without_view;
        continue;
      }
      Result<ColoringOptions> options = read_coloring_options(items);
      ASSERT_TRUE(options.ok()) << name << options.error().message;
      settings.parameter_filename = path.string();
      Result<FractintView> view = entry_view(*entry, settings, read_named_file);
      if (!view.ok() && read_fractal_type(items).formula == Formula::kFormula) {
        ++without_formula;  // in a formula file we do not have
        continue;
      }
      ASSERT_TRUE(view.ok()) << name << view.error().message;
      view_picture(view.value(), 64, 48);
      if (options.value().unshown.empty()) ++shown;
      for (const std::string& item : options.value().unshown) {
        ++unshown[item.substr(0, item.find('='))];
      }
    }
  }
  std::printf(
      "%d escape-time entries: %d without a view, %d whose formula file we "
      "do not have, %d with only options a pattern shows\n",
      entries, without_view, without_formula, shown);
  for (const auto& [option, count] : unshown) {
    std::printf("  %-10s in %d\n", option.c_str(), count);
  }
  EXPECT_GT(entries, 0);
}
