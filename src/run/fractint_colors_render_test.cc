// Renders include files written with fc=y and compares them with a model of
// the picture Fractint draws: every escape count and inside point must show
// Fractint's colour. Skipped when povray is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "colormap/default_palette.h"
#include "colormap/palette_loader.h"
#include "fractint/entry_reader.h"
#include "fractint_agreement.h"
#include "jumbled_colors.h"
#include "parallel.h"
#include "povray.h"
#include "sandbox.h"

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 72;

// The same kind of palette as a palette file, with values that are no
// multiple of 4.
std::string jumbled_map() {
  std::string text;
  unsigned seed = 11;
  for (int k = 0; k < 256; ++k) {
    for (int c = 0; c < 3; ++c) {
      seed = seed * 1103515245u + 12345u;
      text += std::to_string((seed >> 16) % 256) + (c < 2 ? " " : "\n");
    }
  }
  return text;
}

class FractintColors : public ::testing::Test {
 protected:
  void SetUp() override {
    povray_ = find_povray();
    if (povray_.empty()) GTEST_SKIP() << "povray is not on the PATH";
  }
  std::string povray_;
};

// An entry's items to convert with fc=y and render at a size with enough
// pixels inside the bands of the view.
struct RenderCase {
  const char* name;
  std::string items;
  bool palette_file = false;
  int width = kWidth, height = kHeight;
};

// Converts each case with the command, renders it and compares the picture
// with the model's colours: at least 99% of the pixels off band boundaries
// agree, and enough of them are compared.
void expect_fractint_pictures(const std::string& povray,
                              const std::vector<RenderCase>& all) {
  const std::string colors = jumbled_colors();
  const std::string map = jumbled_map();
  // What each case gave: a failure's explanation, or the agreement.
  struct Outcome {
    std::string failure;
    ColorAgreement agreement;
  };
  std::vector<Outcome> outcomes = in_parallel(all, [&](const RenderCase& c) {
    std::string entry = "  " + c.items + "\n  colors=" +
                        (c.palette_file ? "@jumbled.map" : colors) + "\n  }";
    Sandbox box;
    box.write("vtx.par", std::string(c.name) + " {\n" + entry + "\n");
    box.write("jumbled.map", map);
    RunResult run = box.run(
        {"ab=n", "do=n", "fc=y", "pn=" + std::string(c.name), "tn=view"});
    if (run.status != 0) return Outcome{"conversion failed: " + run.out, {}};
    box.write("scene.pov", flat_view_scene("vintarex.inc", "vintarex", 2, 1.5));
    RenderResult render =
        render_scene(povray, box.dir(), "scene.pov", c.width, c.height);
    if (!render.picture) return Outcome{"render failed: " + render.log, {}};
    Palette palette = c.palette_file
                          ? as_fractint_loads(read_palette(map).palette)
                          : decode_colors(colors).value().palette;
    return Outcome{"", fractint_color_agreement(fractint_view(entry).value(),
                                                palette, *render.picture)};
  });
  for (size_t k = 0; k < all.size(); ++k) {
    const char* name = all[k].name;
    const ColorAgreement& a = outcomes[k].agreement;
    EXPECT_EQ(outcomes[k].failure, "") << name;
    std::printf("%-22s %.4f of %d pixels\n", name, a.share(), a.compared);
    EXPECT_GE(a.share(), 0.99) << name;
    EXPECT_GE(a.compared, all[k].width * all[k].height / 8) << name;
  }
}

TEST_F(FractintColors, POVRayShowsFractintsPicture) {
  RenderCase cases[] = {
      {"inside_0", "corners=-2.5/1.5/-1.5/1.5 inside=0"},
      {"default_inside", "corners=-2/1/-1.2/1.2", true},
      {"inside_300", "corners=-2/1/-1.2/1.2 inside=300"},
      {"inside_maxiter", "corners=-2/1/-1.2/1.2 inside=maxiter maxiter=200"},
      {"julia", "type=julia params=-0.75/0.11 corners=-1.6/1.6/-1.2/1.2"},
      {"mandel4", "type=mandel4 corners=-1.5/1.2/-1.1/1.1"},
      {"julia4", "type=julia4 params=0.6/0.55 corners=-1.2/1.2/-0.9/0.9"},
      {"maxiter_5000", "corners=-0.7459/-0.7445/0.1121/0.1132 maxiter=5000"},
      {"legacy_logmap", "reset corners=-2/1/-1.2/1.2 logmap=1 maxiter=1000"},
      {"later_logmap",
       "reset=2004 corners=-0.75/-0.73/0.09/0.105 logmap=1 maxiter=1000"},
      {"turned_skewed_snapped",
       "center-mag=-0.75/0.1/1.4/1.012/25/12 maxiter=120", true},
      // The colour of an escape from where it escaped, read from the
      // pattern.
      {"outside_real", "corners=-2.5/1.5/-1.5/1.5 outside=real"},
      // The Mandelbrot set's own loop gives an index out of the counts 1
      // in old releases too.
      {"outside_real_old",
       "reset=1730 corners=-2.5/1.5/-1.5/1.5 outside=real inside=7"},
      {"outside_imag_julia",
       "type=julia params=-0.8/0.156 corners=-1.6/1.6/-1.2/1.2 outside=imag"},
      {"outside_mult", "corners=-2.5/1.5/-1.5/1.5 outside=mult inside=0"},
      {"outside_summ_julia",
       "type=julia params=-0.8/0.156 corners=-1.6/1.6/-1.2/1.2 outside=summ "
       "maxiter=256"},
      {"outside_atan", "reset=2004 corners=-2.5/1.5/-1.5/1.5 outside=atan"},
      {"outside_number", "corners=-2.5/1.5/-1.5/1.5 outside=77"},
      {"decomp_16", "corners=-2.5/1.5/-1.5/1.5 decomp=16", true},
      // Fractint's general loop also tests z1 of a Julia set, and colours
      // an escape there by its sector: the outer region of the second.
      {"decomp_256_julia",
       "reset type=julia params=-0.8/0.156 corners=1.3/1.6/0.3/0.525 "
       "decomp=256"},
      {"decomp_256_julia_z1",
       "type=julia params=-0.8/0.156 corners=-1.6/1.6/-1.2/1.2 maxiter=256 "
       "decomp=256",
       false, 640, 480},
      {"potential",
       "corners=-2.5/1.5/-1.5/1.5 maxiter=255 "
       "potential=255/40/0"},
      // The orbit written out.
      {"potential_bailout",
       "corners=-2.5/1.5/-1.5/1.5 maxiter=255 potential=255/40/100"},
      {"bailoutest_real", "corners=-2.5/1.5/-1.5/1.5 bailoutest=real", true},
      {"bailoutest_manh",
       "corners=-2.5/1.5/-1.5/1.5 bailoutest=manh "
       "bailout=9 outside=summ"},
      {"params_mandel", "corners=-2.5/1.5/-1.5/1.5 params=0.2/-0.1"},
      {"mandel4_outside",
       "type=mandel4 corners=-1.5/1.2/-1.1/1.1 "
       "outside=real"},
      {"manowarj",
       "reset type=manowarj params=-0.385/-0.0185 corners=-1.2/1.2/-0.9/0.9 "
       "maxiter=250 inside=0 outside=imag logmap=yes"},
  };
  expect_fractint_pictures(povray_, {std::begin(cases), std::end(cases)});
}

// One type of each family of the table, with the options the corpus gives
// them: POV-Ray's picture of the orbit written out is Fractint's.
TEST_F(FractintColors, EachFamilyOfTypesShowsFractintsPicture) {
  RenderCase cases[] = {
      {"sqr_1_over_cos",
       "reset type=sqr(1/fn) function=cos corners=-3.84/0.69/-1.72/1.67 "
       "maxiter=15 inside=0"},
      {"fn_times_fn",
       "reset=1730 type=fn*fn function=sinh/sqr corners=-2/2/-1.5/1.5 "
       "maxiter=64 outside=real logmap=yes"},
      {"fn_or_fn_biomorph",
       "reset type=lambda(fn||fn) function=recip/sqr params=1/0.9/1 "
       "corners=-0.655/0.664/-0.494/0.493 maxiter=100 inside=0 biomorph=0"},
      {"mandelfn_exp",
       "reset type=mandelfn function=exp corners=-4/4/-3/3 maxiter=60"},
      {"lambda", "type=lambda params=0.85/0.6 corners=-0.5/1.5/-0.75/0.75"},
      {"barnsleyj2", "reset type=barnsleyj2 corners=-2/2/-1.5/1.5"},
      {"barnsleym1_imag",
       "reset type=barnsleym1 corners=-2/2/-1.5/1.5 outside=imag"},
      {"phoenix_minus",
       "reset=1733 type=phoenix params=1.1/1/-3 float=y maxiter=200 inside=0 "
       "corners=-0.92/0.92/-1.378935/0.001064718"},
      {"mandphoenixclx", "type=mandphoenixclx corners=-2/2/-1.5/1.5"},
      {"spider_inverted",
       "reset type=spider maxiter=100 inside=0 invert=0.331101/-0.0974796/0 "
       "corners=-0.488343/-0.27876/0.140556/-0.138888/-0.27876/-0.138888"},
      {"newtbasin_stripes",
       "type=newtbasin params=5/1 corners=-2/2/-1.5/1.5 maxiter=50"},
      {"complexbasin",
       "type=complexbasin params=4/-3/1/1 corners=-2/2/-1.5/1.5 maxiter=50"},
      {"magnet1m", "type=magnet1m corners=-2/4/-2.25/2.25 maxiter=100"},
      {"tetrate", "type=tetrate corners=-3/3/-2.25/2.25 maxiter=50"},
      {"frothy_book",
       "reset=1730 type=frothybasin params=6/1 corners=-2/2/-1.5/1.5 "
       "maxiter=100 float=y"},
      {"frothy", "type=frothybasin corners=-2/2/-1.5/1.5 maxiter=100"},
  };
  expect_fractint_pictures(povray_, {std::begin(cases), std::end(cases)});
}

// The views measured against Fractint's pictures, with their palette and
// formula files.
const char kViews[] = "testing/testdata/views.par";

// Our entries of every option: a Julia set with decomp=256, a potential
// with its own bailout, and Man-o-war Julia sets.
TEST_F(FractintColors, EntriesOfTheOptionsShowFractintsPicture) {
  struct Case {
    const char* name;
    int width, height;
  } cases[] = {
      {"outside_real", 160, 120},  {"outside_summ_julia", 160, 120},
      {"decomp_16", 160, 120},     {"potential", 160, 120},
      {"manowarj_deep", 160, 120}, {"julia_decomp_256", 320, 240},
      {"manowarj_imag", 160, 120}, {"potential_bailout", 160, 120},
  };
  const std::string par = source_path(kViews);
  std::optional<std::string> text = read_dos_text(par);
  ASSERT_TRUE(text) << "no " << par;
  const std::string folder = source_path("testing/testdata");
  FileReader read_map = [&](const std::string& path) {
    return read_dos_text(folder + "/" + path.substr(path.rfind('/') + 1));
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  std::vector<EntryAgreement> results = in_parallel(all, [&](const Case& c) {
    std::optional<std::string> entry = extract_entry(*text, c.name);
    if (!entry) return EntryAgreement{"no entry in " + par, {}};
    Settings settings;
    settings.parameter_name = c.name;
    return entry_agreement(povray_, *entry, settings, read_map, c.width,
                           c.height);
  });
  for (size_t k = 0; k < all.size(); ++k) {
    const ColorAgreement& a = results[k].agreement;
    EXPECT_EQ(results[k].failure, "") << all[k].name;
    std::printf("%-18s %.4f of %d pixels\n", all[k].name, a.share(),
                a.compared);
    EXPECT_GE(a.share(), 0.99) << all[k].name;
    EXPECT_GT(a.compared, 200) << all[k].name;
  }
}

// Formula entries measured against Fractint's pictures (abs() of a part
// and of a complex value, if blocks, an inverse function of a real
// argument, a maxiter written out in units, a log map) and of the end-to-end
// views (a formula kept in the parameter file, fn slots), each drawn as the
// model runs its formula.
TEST_F(FractintColors, FormulaEntriesShowFractintsPicture) {
  struct Case {
    const char* file;  // testing/testdata/views.par, or the end-to-end views
    const char* name;
  } cases[] = {
      {kViews, "perpendicular"},
      {kViews, "cubic_abs"},
      {kViews, "tiles"},
      {kViews, "rings"},
      {kViews, "slice"},
      {kViews, "goblet"},
      {"src/run/testdata/views.par", "ship"},
      {"src/run/testdata/views.par", "spin"},
  };
  // Palette and formula files, in the folder of either parameter file.
  FileReader read_file = [&](const std::string& path) {
    if (auto text = read_named_file(path)) return text;
    std::string name = path.substr(path.rfind('/') + 1);
    if (auto text = read_named_file(source_path("testing/testdata/" + name))) {
      return text;
    }
    return read_named_file(source_path("src/run/testdata/" + name));
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  std::vector<EntryAgreement> results = in_parallel(all, [&](const Case& c) {
    std::string file = source_path(c.file);
    std::optional<std::string> text = read_file(file);
    if (!text) return EntryAgreement{"no " + file, {}};
    std::optional<std::string> entry = extract_entry(*text, c.name);
    if (!entry) return EntryAgreement{"no entry in " + file, {}};
    Settings settings;
    settings.fractint_path = file.substr(0, file.rfind('/'));
    settings.parameter_filename = file;
    settings.parameter_name = c.name;
    return entry_agreement(povray_, *entry, settings, read_file, 160, 120);
  });
  for (size_t k = 0; k < all.size(); ++k) {
    const ColorAgreement& a = results[k].agreement;
    EXPECT_EQ(results[k].failure, "") << all[k].name;
    std::printf("%-18s %.4f of %d pixels\n", all[k].name, a.share(),
                a.compared);
    EXPECT_GE(a.share(), 0.99) << all[k].name;
    EXPECT_GT(a.compared, 1000) << all[k].name;
  }
}

// Our views of Fractint's colouring options (testing/testdata/colouring),
// written out as functions or drawn into pictures (boundary tracing and
// tesseral), converted at the size of Fractint's pictures of them and
// rendered with
// POV-Ray's pixel centres on Fractint's: the share of all pixels in
// Fractint's colour. Pointwise functions cannot follow the periodicity
// check, whose start passes from pixel to pixel, which shows near the
// boundary of the set, nor inside=startrail where an orbit overflows.
TEST_F(FractintColors, ColouringOptionsShowFractintsPictures) {
  const std::string folder = source_path("testing/testdata/colouring");
  std::optional<std::string> par = read_dos_text(folder + "/colouring.par");
  std::optional<std::string> frm = read_dos_text(folder + "/colouring.frm");
  ASSERT_TRUE(par && frm) << "no " << folder << "/colouring.par or .frm";
  // The least share of all pixels where it is not nearly all: POV-Ray
  // places a pixel on a band's boundary now and then on either side.
  const std::map<std::string, double> kLeast = {{"star_m", 0.949},
                                                {"per_show_j", 0.996}};
  std::vector<std::string> entries = list_entries(*par);
  ASSERT_EQ(entries.size(), 57u);
  struct Outcome {
    std::string failure;
    PictureAgreement agreement;
  };
  std::vector<Outcome> outcomes = in_parallel(entries, [&](const std::string&
                                                               name) {
    std::optional<std::string> pgm = read_file(folder + "/" + name + ".pgm");
    std::optional<std::string> rgb =
        read_named_file(folder + "/" + name + ".rgb.txt");
    std::optional<IndexPicture> fractint = pgm ? parse_pgm(*pgm) : std::nullopt;
    std::optional<std::vector<Pixel>> palette =
        rgb ? parse_rgb_palette(*rgb) : std::nullopt;
    if (!fractint || !palette) return Outcome{"no picture of " + name, {}};
    const int w = fractint->width, h = fractint->height;
    Sandbox box;
    box.write("vtx.par", *par);
    box.write("colouring.frm", *frm);
    RunResult run =
        box.run({"ab=n", "do=n", "fc=y", "pn=" + name, "tn=view", "ti=view.inc",
                 "wt=n", "is=" + std::to_string(w) + "x" + std::to_string(h)});
    if (run.status != 0) return Outcome{"conversion failed: " + run.out, {}};
    box.write("scene.pov", fractint_pixel_scene("view.inc", "view", w, h));
    RenderResult render = render_scene(povray_, box.dir(), "scene.pov", w, h);
    if (!render.picture) return Outcome{"render failed: " + render.log, {}};
    return Outcome{"", picture_agreement(*fractint, *palette, *render.picture)};
  });
  for (size_t k = 0; k < entries.size(); ++k) {
    const std::string& name = entries[k];
    const PictureAgreement& a = outcomes[k].agreement;
    EXPECT_EQ(outcomes[k].failure, "") << name;
    std::printf("%-16s %.4f of all pixels, %.4f of %d off band boundaries\n",
                name.c_str(), a.all.share(), a.flat.share(), a.flat.compared);
    auto least = kLeast.find(name);
    EXPECT_GE(a.all.share(), least == kLeast.end() ? 0.9995 : least->second)
        << name;
    EXPECT_GE(a.flat.share(), name == "star_m" ? 0.969 : 0.9999) << name;
  }
}

// A file that collects several textures declares the same functions and
// arrays again, of each kind of drawing.
TEST_F(FractintColors, TexturesOfEveryKindCollectInOneFile) {
  const char* const kEntries[][2] = {
      {"by_count", "corners=-2/1/-1.2/1.2 logmap=yes"},
      {"by_escape", "corners=-2/1/-1.2/1.2 outside=real"},
      {"by_decomp",
       "type=julia params=-0.8/0.156 corners=-2/1/-1.2/1.2 "
       "decomp=256"},
      {"by_potential", "corners=-2/1/-1.2/1.2 potential=255/40/0 logmap=yes"},
      {"written_out", "type=manowarj corners=-2/1/-1.2/1.2 bailoutest=or"},
      {"quartic_out", "type=mandel4 corners=-2/1/-1.2/1.2 decomp=8 bailout=9"},
      {"in_units", "corners=-2/1/-1.2/1.2 bailout=9 maxiter=2000"},
  };
  Sandbox box;
  std::string par, scene;
  for (const auto& entry : kEntries) {
    par += std::string(entry[0]) + " {\n  " + entry[1] + "\n  }\n";
  }
  box.write("vtx.par", par);
  for (const auto& entry : kEntries) {
    RunResult run = box.run({"ab=n", "do=n", "fc=y", "ta=y", "ti=all.inc",
                             "pn=" + std::string(entry[0])});
    ASSERT_EQ(run.status, 0) << entry[0] << run.out;
    scene += scene.empty() ? flat_view_scene("all.inc", entry[0], 2, 1.5)
                           : "plane { -z, 0 pigment { " +
                                 std::string(entry[0]) + " } }\n";
  }
  box.write("scene.pov", scene);
  RenderResult render = render_scene(povray_, box.dir(), "scene.pov", 4, 3);
  EXPECT_EQ(render.status, 0) << render.log;
  EXPECT_EQ(render.log.find("Parse Error"), std::string::npos) << render.log;
  EXPECT_EQ(render.log.find("Parse Warning"), std::string::npos) << render.log;
  EXPECT_TRUE(render.picture.has_value());
}

// The orbits the converter writes out nest their calls as deep as it
// allows for a large maxiter, and units of units for the largest: POV-Ray
// parses them, and renders points that never escape in the inside colour
// and points that escape at once in the colour of their count. Without the
// period check, which stops most points inside at once; with it, where the
// orbit settles slowly, by the cusp of the cardioid, and comes back
// within the tolerance of so small a view only after a whole chain. And
// the longest orbit run in one chain alone, which nests exactly as deep
// as the converter allows.
TEST_F(FractintColors, TheDeepestOrbitsParseAndRender) {
  struct Case {
    const char* name;
    std::string items;
    int index;  // of every pixel
    bool slow = true;
  } cases[] = {
      {"mandel",
       "bailout=16 maxiter=100000 corners=-0.02/0.02/-0.015/0.015 "
       "periodicity=0",
       7},
      {"manowarj",
       "type=manowarj maxiter=100000 corners=-0.02/0.02/-0.015/0.015 "
       "periodicity=0",
       7},
      {"settling",
       "bailout=16 maxiter=100000 "
       "corners=0.2499/0.249900002/-0.00000000075/0.00000000075",
       7},
      {"largest", "bailout=16 maxiter=2147483647 corners=10/10.4/10/10.3", 1},
      {"one chain",
       "bailout=16 maxiter=1017 corners=-0.02/0.02/-0.015/0.015 "
       "periodicity=0",
       7, false},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  std::vector<std::string> failures = in_parallel(all, [&](const Case& c) {
    Sandbox box;
    box.write("vtx.par", std::string(c.name) + " {\n  reset=2004 inside=7 " +
                             c.items + "\n  }\n");
    RunResult run = box.run(
        {"ab=n", "do=n", "fc=y", "pn=" + std::string(c.name), "tn=view"});
    if (run.status != 0) return "conversion failed: " + run.out;
    if ((run.out.find("slow to render") != std::string::npos) != c.slow) {
      return "the warning of the cost wrong: " + run.out;
    }
    box.write("scene.pov", flat_view_scene("vintarex.inc", "vintarex", 2, 1.5));
    RenderResult render = render_scene(povray_, box.dir(), "scene.pov", 2, 2);
    if (!render.picture) return "render failed: " + render.log;
    const Rgb want = default_palette()[c.index];
    for (const Pixel& got : render.picture->pixels) {
      if (std::abs(got.r - want.red / 252.0 * 255) > 8 ||
          std::abs(got.g - want.green / 252.0 * 255) > 8 ||
          std::abs(got.b - want.blue / 252.0 * 255) > 8) {
        return std::string("a pixel is not colour ") + std::to_string(c.index);
      }
    }
    return std::string();
  });
  for (size_t k = 0; k < all.size(); ++k) {
    EXPECT_EQ(failures[k], "") << all[k].name;
  }
}

}  // namespace
