// Renders what vintarex writes with POV-Ray: every kind of include file must
// parse, and every view must land on the window as Fractint showed it. Skipped
// when povray is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "entry_of.h"
#include "fractint/entry_reader.h"
#include "fractint/fractal_type.h"
#include "parallel.h"
#include "povray.h"
#include "reference_picture.h"
#include "sandbox.h"

namespace {

// Small enough that all renders together take seconds.
constexpr int kWidth = 96;
constexpr int kHeight = 72;
// Colour steps of 1/255 that a pixel may differ by.
constexpr int kTolerance = 3;

std::string current_test_name() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

// Finds povray, or skips the test by name when there is none.
class Render : public ::testing::Test {
 protected:
  void SetUp() override {
    povray_ = find_povray();
    if (povray_.empty()) {
      GTEST_SKIP() << current_test_name()
                   << " skipped: povray is not on the PATH";
    }
  }

  std::string povray_;
};

// Runs conversions quietly in a sandbox holding the test views and palette.
void convert_all(const Sandbox& box,
                 const std::vector<std::vector<std::string>>& runs) {
  box.write("vtx.par", read_source_file("src/run/testdata/views.par"));
  box.write("fire.map", read_source_file("src/run/testdata/fire.map"));
  box.write("green.map", read_source_file("src/run/testdata/fire.map"));
  for (std::vector<std::string> args : runs) {
    args.insert(args.begin(), {"ab=n", "do=n"});
    RunResult r = box.run(args);
    EXPECT_EQ(r.status, 0) << args[2] << r.out;
  }
}

TEST_F(Render, EveryKindOfIncludeFileParses) {
  struct Case {
    std::vector<std::vector<std::string>> runs;
    const char* include;
    std::vector<const char*> pigments;
  };
  const std::vector<Case> cases = {
      {{{"pn=plain"}}, "plain.inc", {"plain"}},
      {{{"pn=plain"}}, "vintarex.inc", {"vintarex"}},
      {{{"pn=skewed"}}, "skewed.inc", {"skewed"}},
      {{{"pn=mirrored", "ce=n", "ff=2", "ph=0.1"}},
       "mirrored.inc",
       {"mirrored"}},
      {{{"pn=plain", "ih=n", "tn=fractal"}}, "plain.inc", {"fractal"}},
      {{{"pn=stripes"}}, "stripes.inc", {"stripes"}},
      {{{"pn=plain", "mm=25"}}, "plain.inc", {"plain"}},
      {{{"wi=2.5", "xc=-0.75", "yc=0.1", "cf=fire.map"}},
       "vtx01.inc",
       {"vtx01"}},
      {{{"mg=4", "cf=fire.map", "mi=255", "xw=3"}}, "vtx01.inc", {"vtx01"}},
      {{{"pn=nocolors", "nd=256"}}, "nocolors.inc", {"nocolors"}},
      {{{"pn=julia"}}, "julia.inc", {"t_julia"}},
      {{{"pn=centermag"}}, "centerma.inc", {"centermag"}},
      {{{"pn=quartic", "ce=n"}}, "quartic.inc", {"t_quartic"}},
      {{{"pn=Mandel-virus"}}, "Mandel-v.inc", {"Mandel_virus"}},
      {{{"pn=plain", "cf=green.map", "ce=n"}}, "plain.inc", {"plain"}},
      {{{"pn=plain", "ta=y", "ti=all.inc"},
        {"pn=skewed", "ta=y", "ti=all.inc"}},
       "all.inc",
       {"plain", "skewed"}},
      {{{"pn=plain", "fc=y"}}, "plain.inc", {"plain"}},
      {{{"pn=julia", "fc=y", "ce=n"}}, "julia.inc", {"t_julia"}},
      {{{"pn=quartic", "fc=y", "ta=y", "ti=all.inc"},
        {"pn=plain", "fc=y", "ta=y", "ti=all.inc"}},
       "all.inc",
       {"t_quartic", "plain"}},
      {{{"pn=skewed", "ce=n", "ta=y", "ti=all.inc"},
        {"pn=mirrored", "ce=n", "ta=y", "ti=all.inc"}},
       "all.inc",
       {"skewed", "mirrored"}},
  };
  auto parse = [&](const Case& c) {
    Sandbox box;
    convert_all(box, c.runs);
    std::string scene = flat_view_scene(c.include, c.pigments[0], 2, 1.5);
    for (size_t i = 1; i < c.pigments.size(); ++i) {
      scene +=
          "plane { -z, 0 pigment { " + std::string(c.pigments[i]) + " } }\n";
    }
    box.write("scene.pov", scene);
    return render_scene(povray_, box.dir(), "scene.pov", 4, 3);
  };
  std::vector<RenderResult> renders = in_parallel(cases, parse);
  for (size_t i = 0; i < cases.size(); ++i) {
    const RenderResult& r = renders[i];
    std::string what = cases[i].runs[0][0] + " " + cases[i].include + "\n";
    EXPECT_EQ(r.status, 0) << what << r.log;
    EXPECT_EQ(r.log.find("Parse Error"), std::string::npos) << what << r.log;
    EXPECT_EQ(r.log.find("Parse Warning"), std::string::npos) << what << r.log;
    EXPECT_TRUE(r.picture.has_value()) << what;
  }
}

// Entries named as the converter's own file and identifiers, and an include
// file named as vintarex.inc: a single run keeps its names apart from them,
// and POV-Ray renders vintarex.inc.
TEST_F(Render, NamesOfTheConvertersOwnAreKeptApart) {
  struct Case {
    const char* name;
    const char* items;
    std::vector<std::string> settings;
  };
  const std::vector<Case> cases = {
      {"vintarex", "corners=-2/1/-1.2/1.2", {}},
      {"plain", "corners=-2/1/-1.2/1.2", {"ti=vintarex.inc", "ta=y"}},
      {"vintarex_color", "corners=-2/1/-1.2/1.2", {"fc=y"}},
      {"vintarex_real", "corners=-2/1/-1.2/1.2 outside=real", {"fc=y"}},
      {"vintarex_step", "corners=-2/1/-1.2/1.2 bailout=16", {"fc=y", "ce=n"}},
  };
  std::vector<RenderResult> renders = in_parallel(cases, [&](const Case& c) {
    Sandbox box;
    box.write("vtx.par", std::string(c.name) + " {\n  " + c.items + "\n  }\n");
    std::vector<std::string> args = {"ab=n", "do=n",
                                     "pn=" + std::string(c.name)};
    args.insert(args.end(), c.settings.begin(), c.settings.end());
    RunResult run = box.run(args);
    EXPECT_EQ(run.status, 0) << c.name << run.out;
    box.write("scene.pov", flat_view_scene("vintarex.inc", "vintarex", 2, 1.5));
    return render_scene(povray_, box.dir(), "scene.pov", 4, 3);
  });
  for (size_t i = 0; i < cases.size(); ++i) {
    const RenderResult& r = renders[i];
    EXPECT_EQ(r.status, 0) << cases[i].name << r.log;
    EXPECT_EQ(r.log.find("Parse Error"), std::string::npos)
        << cases[i].name << r.log;
    EXPECT_TRUE(r.picture.has_value()) << cases[i].name;
  }
}

// A view to convert and the picture it must give. Adding a view is adding a
// row: its parameter-entry items (or manual-view settings), any further
// settings, and the pattern the reference iterates.
struct ViewCase {
  const char* name;
  const char* entry;  // items of the entry; empty for a manual view
  std::vector<std::string> settings;
  Fractal fractal;
  std::map<std::string, std::string> files = {};  // more files beside it
};

const std::vector<ViewCase> kViews = {
    {"axis_aligned", "corners=-2.5/1.5/-1.5/1.5 maxiter=150", {}, mandel(150)},
    {"rotated_30_degrees",
     "corners=-1.492820323/0.492820323/-0.1196152423/0.1196152423/"
     "-0.892820323/-0.9196152423 maxiter=100",
     {},
     mandel(100)},
    {"skewed", "corners=-0.2/1.3/0.1/0.9/-0.7/-0.3", {}, mandel(150)},
    {"mirrored", "corners=-2/1/1.2/-0.8/-2/1.2 maxiter=99", {}, mandel(99)},
    {"mirrored_rotated",
     "corners=-1.348103864/-0.1518961359/0.2813746611/-0.08137466113/"
     "-1.091588757/0.6233948045 maxiter=200",
     {},
     mandel(200)},
    {"manual", "", {"wi=0.5", "xc=-0.75", "yc=0.1"}, mandel(32640)},
    {"other_window",
     "corners=-1.2/0.4/-0.2/0.9 maxiter=80",
     {"xw=3", "yw=1"},
     mandel(80)},
    {"deep_zoom",
     "corners=-0.0000000003/0.0000000009/0.99999999975/1.00000000065",
     {},
     mandel(150)},
    {"center_mag_turned_skewed",
     "center-mag=-0.74/0.12/8/1.2/30/10 maxiter=200",
     {},
     mandel(200)},
    {"julia",
     "type=julia params=-0.75/0.11 corners=-1.6/1.6/-1.2/1.2 maxiter=120",
     {},
     julia({-0.75, 0.11}, 120)},
    {"mandel4",
     "type=mandel4 corners=-1.5/1.1/-1.1/1.1 maxiter=60",
     {},
     with_exponent(mandel(60), 4)},
    {"julia4",
     "type=julia4 params=0.6/0.55 corners=-1.4/1.4/-1.05/1.05 maxiter=60",
     {},
     with_exponent(julia({0.6, 0.55}, 60), 4)},
};

// The value of setting `key` (like "xw") among `settings`, or `fallback`.
double setting(const std::vector<std::string>& settings, const char* key,
               double fallback) {
  for (const std::string& s : settings) {
    if (s.compare(0, 3, std::string(key) + "=") == 0) {
      return std::stod(s.substr(3));
    }
  }
  return fallback;
}

// The view as Fractint shows it: from the entry's corners, or from the
// centre and width of a manual view, whose height keeps the window's shape.
std::optional<ViewCorners> expected_view(const ViewCase& view) {
  std::istringstream items(view.entry);
  std::string item;
  while (items >> item) {
    if (item.compare(0, 8, "corners=") == 0) {
      return parse_corners(item.substr(8));
    }
  }
  std::istringstream again(view.entry);
  while (again >> item) {
    if (item.compare(0, 11, "center-mag=") == 0) {
      return parse_center_mag(item.substr(11));
    }
  }
  double width = setting(view.settings, "wi", 0);
  if (width == 0) return std::nullopt;
  double aspect =
      setting(view.settings, "yw", 1.5) / setting(view.settings, "xw", 2);
  return centred_view(
      {setting(view.settings, "xc", 0), setting(view.settings, "yc", 0)}, width,
      width * aspect);
}

// Converts the view, passes the include file through `edit`, renders it and
// compares the picture with the reference.
Agreement render_agreement(const std::string& povray, const ViewCase& view,
                           std::string (*edit)(std::string) = nullptr) {
  Sandbox box;
  box.write("vtx.par", std::string("view {\n  ") + view.entry + "\n  }\n");
  box.write("fire.map", read_source_file("src/run/testdata/fire.map"));
  for (const auto& [name, content] : view.files) box.write(name, content);
  std::vector<std::string> args = {"ab=n", "do=n", "pn=view", "tn=view",
                                   "ti=view.inc"};
  // Entries with colours of their own keep them.
  if (std::string(view.entry).find("colors=") == std::string::npos) {
    args.push_back("cf=fire.map");
  }
  args.insert(args.end(), view.settings.begin(), view.settings.end());
  RunResult run = box.run(args);
  EXPECT_EQ(run.status, 0) << run.out;

  std::string include = box.read("view.inc");
  if (edit != nullptr) box.write("view.inc", include = edit(include));
  box.write("scene.pov",
            flat_view_scene("view.inc", "view", setting(view.settings, "xw", 2),
                            setting(view.settings, "yw", 1.5)));
  RenderResult render =
      render_scene(povray, box.dir(), "scene.pov", kWidth, kHeight);
  EXPECT_EQ(render.status, 0) << render.log;

  std::optional<ViewCorners> corners = expected_view(view);
  std::optional<PigmentColoring> coloring =
      read_pigment_coloring(include, "view");
  EXPECT_TRUE(corners.has_value());
  EXPECT_TRUE(coloring.has_value()) << include;
  EXPECT_TRUE(render.picture.has_value());
  if (!corners || !coloring || !render.picture) return {};
  ReferencePicture expected =
      reference_picture(*corners, view.fractal, *coloring, kWidth, kHeight);
  Agreement agreement = compare(expected, *render.picture, kTolerance);
  // Too few pixels away from band edges would make any picture pass.
  EXPECT_GE(agreement.compared, kWidth * kHeight / 4);
  return agreement;
}

TEST_F(Render, ViewsLandOnTheWindowAsFractintShowedThem) {
  std::vector<Agreement> agreements = in_parallel(
      kViews,
      [&](const ViewCase& view) { return render_agreement(povray_, view); });
  for (size_t i = 0; i < kViews.size(); ++i) {
    const Agreement& a = agreements[i];
    std::printf("%-20s agreement %.4f of %d pixels\n", kViews[i].name,
                a.share(), a.compared);
    EXPECT_GE(a.share(), 0.99) << kViews[i].name;
  }
}

// Entries whose pictures Fractint drew (testing/testdata/views.par): a view
// saved as centre, magnification, rotation and skew, and a Julia set, each
// with a palette file.
TEST_F(Render, RealEntriesLandOnTheWindow) {
  const std::vector<const char*> entries = {"turned_skewed", "julia_default"};
  const std::string folder = source_path("testing/testdata/");
  std::optional<std::string> text = read_dos_text(folder + "views.par");
  ASSERT_TRUE(text) << "no " << folder << "views.par";
  std::vector<std::string> texts;
  std::vector<ViewCase> views;
  for (const char* name : entries) {
    std::optional<std::string> entry = extract_entry(*text, name);
    ASSERT_TRUE(entry) << name;
    std::string body = *entry;
    body.pop_back();  // the closing brace; the sandbox adds its own
    texts.push_back(body);
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    FractalType type = read_fractal_type(entry_of(texts[i]));
    size_t at = texts[i].find("maxiter=");
    int maxiter =
        at == std::string::npos ? 150 : std::stoi(texts[i].substr(at + 8));
    Fractal fractal = type.pattern == Pattern::kJulia
                          ? julia({type.julia_re, type.julia_im}, maxiter)
                          : mandel(maxiter);
    // The palette file the entry names, from the palettes beside it.
    std::map<std::string, std::string> files;
    size_t palette = texts[i].find("colors=@");
    if (palette != std::string::npos) {
      std::string name = texts[i].substr(
          palette + 8, texts[i].find_first_of(" \n", palette) - palette - 8);
      std::optional<std::string> map = read_dos_text(folder + name);
      ASSERT_TRUE(map) << "no " << folder << name;
      files[name] = *map;
    }
    views.push_back({entries[i], texts[i].c_str(), {"nd=256"}, fractal, files});
  }
  std::vector<Agreement> agreements = in_parallel(
      views,
      [&](const ViewCase& view) { return render_agreement(povray_, view); });
  for (size_t i = 0; i < views.size(); ++i) {
    std::printf("%-20s agreement %.4f of %d pixels\n", views[i].name,
                agreements[i].share(), agreements[i].compared);
    EXPECT_GE(agreements[i].share(), 0.99) << views[i].name;
  }
}

// Turns every rotation the other way.
std::string negate_rotations(std::string include) {
  const std::string rotate = "rotate < 0, 0, ";
  for (size_t at = include.find(rotate); at != std::string::npos;
       at = include.find(rotate, at + 1)) {
    size_t number = at + rotate.size();
    if (include[number] == '-') {
      include.erase(number, 1);
    } else {
      include.insert(number, "-");
    }
  }
  return include;
}

// Swaps the x and y factors of the last scale statement.
std::string swap_last_scale(std::string include) {
  const std::string scale = "scale < ";
  size_t x = include.rfind(scale) + scale.size();
  size_t comma = include.find(", ", x);
  size_t y = comma + 2;
  size_t end = include.find(",", y);
  return include.substr(0, x) + include.substr(y, end - y) + ", " +
         include.substr(x, comma - x) + include.substr(end);
}

// Negates the y factor of the last scale statement, undoing a mirroring.
std::string flip_last_scale(std::string include) {
  const std::string scale = "scale < ";
  size_t comma = include.find(", ", include.rfind(scale));
  size_t y = comma + 2;
  if (include[y] == '-') return include.erase(y, 1);
  return include.insert(y, "-");
}

const ViewCase& view_named(const std::string& name) {
  for (const ViewCase& view : kViews) {
    if (view.name == name) return view;
  }
  throw std::invalid_argument("no view " + name);
}

TEST_F(Render, WrongPlacementsAreCaught) {
  struct Breakage {
    const char* view;
    std::string (*edit)(std::string);
    const char* what;
  };
  const std::vector<Breakage> breakages = {
      {"rotated_30_degrees", negate_rotations, "rotations negated"},
      {"other_window", swap_last_scale, "scales swapped"},
      {"mirrored", flip_last_scale, "mirroring undone"},
  };
  std::vector<Agreement> agreements =
      in_parallel(breakages, [&](const Breakage& b) {
        return render_agreement(povray_, view_named(b.view), b.edit);
      });
  for (size_t i = 0; i < breakages.size(); ++i) {
    const Agreement& a = agreements[i];
    std::printf("%-20s %-17s agreement %.4f of %d pixels\n", breakages[i].view,
                breakages[i].what, a.share(), a.compared);
    EXPECT_LT(a.share(), 0.8) << breakages[i].view << " " << breakages[i].what;
  }
}

}  // namespace
