#include "fractint_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

// The views whose pictures Fractint drew, beside them.
const char kViews[] = "testing/testdata/views.par";
const char kColouring[] = "testing/testdata/colouring/colouring.par";

// The part of a picture Fractint saved that its screen showed: with
// potential=.../16bit it saves a picture twice as wide, the colours in its
// left half.
IndexPicture screen_part(const IndexPicture& saved) {
  if (saved.width != 2 * saved.height * 4 / 3) return saved;
  IndexPicture screen;
  screen.width = saved.width / 2;
  screen.height = saved.height;
  for (int row = 0; row < saved.height; ++row) {
    auto begin = saved.indices.begin() + static_cast<size_t>(row) * saved.width;
    screen.indices.insert(screen.indices.end(), begin, begin + screen.width);
  }
  return screen;
}

// An entry whose picture the model does not draw yet, and the share of
// pixels measured equal.
struct KnownMiss {
  const char* entry;
  double share;
};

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
// coloured as an escape at count 1 with that z1, by any rule (measured with
// outside=real, atan, summ, tdis, potential= and biomorph=).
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
      {"biomorph=7 bailout=4", 7},  // the real part of z1 within 2
      {"bailoutest=or outside=real", 1 + 0 + 7},
  };
  for (const Case& c : cases) {
    FractintView view =
        fractint_view("type=julia params=-0.8/0.156 corners=-2/2/-1.5/1.5 " +
                      std::string(c.items))
            .value();
    EXPECT_EQ(fractint_index_at(view, {-1.5, 1.1}), c.index) << c.items;
  }
}

// Compares the model's picture of each entry of a parameter file (views.par
// unless named) with the picture Fractint's descendant drew of it, beside
// the file: at least `least` of the pixels agree, or for a known miss, at
// least its measured share and not all of them.
void expect_pictures(const std::vector<std::string>& entries, double least,
                     const std::vector<KnownMiss>& misses = {},
                     const std::string& file = kViews) {
  const std::string par = source_path(file);
  const std::string folder = par.substr(0, par.rfind('/') + 1);
  std::optional<std::string> text = read_dos_text(par);
  ASSERT_TRUE(text) << "no " << par;
  Settings settings;
  settings.fractint_path = folder.substr(0, folder.size() - 1);
  settings.parameter_filename = par;
  for (const std::string& entry : entries) {
    std::string pgm_path = folder + entry + ".pgm";
    std::optional<IndexPicture> drawn = parse_pgm(read_file(pgm_path));
    std::optional<std::string> item = extract_entry(*text, entry);
    if (!drawn) ADD_FAILURE() << "no picture " << pgm_path;
    if (!item) ADD_FAILURE() << "no entry " << entry << " in " << par;
    if (!drawn || !item) continue;
    Result<FractintView> view = entry_view(*item, settings, read_named_file);
    if (!view.ok()) {
      ADD_FAILURE() << entry << view.error().message;
      continue;
    }
    IndexPicture screen = screen_part(*drawn);
    double share = index_agreement(
        view_picture(view.value(), screen.width, screen.height), screen);
    auto miss =
        std::find_if(misses.begin(), misses.end(),
                     [&](const KnownMiss& m) { return m.entry == entry; });
    std::printf("%-18s %.4f of the pixels equal%s\n", entry.c_str(), share,
                miss != misses.end() ? " (a known miss)" : "");
    if (miss == misses.end()) {
      EXPECT_GE(share, least) << entry;
    } else {
      EXPECT_GE(share, miss->share) << entry;
      EXPECT_LT(share, least) << entry << " agrees: no known miss";
    }
  }
}

// Pictures of views of each colouring rule: inside=0, the default inside,
// the aspect snap, a view saved as centre, magnification, rotation and
// skew, Julia sets, both log map rules, outside=, decomp=, potential= and
// Man-o-war Julia sets.
TEST(FractintPicture, AgreesWithPicturesFractintDrew) {
  // Where the real axis lies between two rows, Fractint mirrors the rows
  // below it about the half row nearest to it.
  expect_pictures(
      {"inside_zero", "julia_default", "julia_decomp_256", "snapped",
       "turned_skewed", "axis_off_grid", "logmap_turned", "logmap_maxiter",
       "logmap_later", "outside_real", "outside_summ_julia", "decomp_16",
       "potential", "potential_bailout", "manowarj_deep", "manowarj_imag"},
      0.999);
}

// Pictures of formula entries, where Fractint's periodicity check takes
// some slowly escaping points for inside, which the model does not.
TEST(FractintPicture, AgreesWithPicturesOfFormulaEntries) {
  expect_pictures({"perpendicular", "cubic_abs", "slice", "invert_julia",
                   "goblet", "tiles", "rings"},
                  0.99);
}

// Pictures of entries of the other built-in types: one of each family,
// Newton's, the frothy basin's and an inverted view among them.
TEST(FractintPicture, AgreesWithPicturesOfTheBuiltInTypes) {
  expect_pictures({"lambdafn_decomp", "newton_stripes", "barnsleyj2_decomp",
                   "mandelfn_real", "fnfn_logmap", "spider_inverted",
                   "fnpix_summ", "frothy_deep", "biomorph", "phoenix"},
                  0.99);
}

// Pictures of the colouring options: the periodicity check, every inside
// mode, outside=tdis and fmod, decomp= of any number, finite attractors,
// distest=, invert= of a formula. inside=startrail differs where an
// escaping orbit overflows within its first 15 steps.
TEST(FractintPicture, AgreesWithPicturesOfTheColouringOptions) {
  const std::string par = source_path(kColouring);
  std::optional<std::string> text = read_dos_text(par);
  ASSERT_TRUE(text) << "no " << par;
  // The model draws row by row: the views drawn by boundary tracing and
  // tesseral are the drawing's (src/conversion/escape_picture_test.cc).
  std::vector<std::string> entries;
  for (const std::string& name : list_entries(*text)) {
    if (name.rfind("trace_", 0) != 0 && name.rfind("tess_", 0) != 0) {
      entries.push_back(name);
    }
  }
  EXPECT_EQ(entries.size(), 50u);
  // many_m: 3 points the check catches that Fractint's does not.
  expect_pictures(entries, 1.0, {{"star_m", 0.9494}, {"many_m", 0.9999}},
                  kColouring);
}

// Every escape-time entry of the project's parameter files: the model
// draws each one (small, to stay fast), and the entries whose options a
// pattern shows are counted.
TEST(FractintPicture, DrawsEveryEscapeTimeEntryOfOurFiles) {
  const char* const kFiles[] = {kViews, "src/fractint/testdata/logmap.par",
                                "examples/gallery.par", "examples/vtx.par"};
  int entries = 0, without_view = 0, shown = 0;
  std::map<std::string, int> unshown;  // option name, entries using it
  for (const char* file : kFiles) {
    std::string path = source_path(file);
    std::optional<std::string> text = read_dos_text(path);
    ASSERT_TRUE(text) << "no " << path;
    Settings settings;
    settings.fractint_path = path.substr(0, path.rfind('/'));
    settings.parameter_filename = path;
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
      Result<FractintView> view = entry_view(*entry, settings, read_named_file);
      ASSERT_TRUE(view.ok()) << name << view.error().message;
      view_picture(view.value(), 64, 48);
      if (options.value().unshown.empty()) ++shown;
      for (const std::string& item : options.value().unshown) {
        ++unshown[item.substr(0, item.find('='))];
      }
    }
  }
  std::printf(
      "%d escape-time entries: %d without a view, %d with only options a "
      "pattern shows\n",
      entries, without_view, shown);
  for (const auto& [option, count] : unshown) {
    std::printf("  %-10s in %d\n", option.c_str(), count);
  }
  EXPECT_GT(entries, 0);
}
