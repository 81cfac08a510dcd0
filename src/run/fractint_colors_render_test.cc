// Renders include files written with fc=y and compares them with a model of
// the picture Fractint draws: every escape count and inside point must show
// Fractint's colour. Skipped when povray is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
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

TEST_F(FractintColors, POVRayShowsFractintsPicture) {
  struct Case {
    const char* name;
    std::string items;
    bool palette_file = false;
    // Enough pixels inside the bands of the view.
    int width = kWidth, height = kHeight;
  } cases[] = {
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
  const std::string colors = jumbled_colors();
  const std::string map = jumbled_map();
  const std::vector<Case> all(std::begin(cases), std::end(cases));
  // What each case gave: a failure's explanation, or the agreement.
  struct Outcome {
    std::string failure;
    ColorAgreement agreement;
  };
  std::vector<Outcome> outcomes = in_parallel(all, [&](const Case& c) {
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
        render_scene(povray_, box.dir(), "scene.pov", c.width, c.height);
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

// The text of an entry of a parameter file of ../shared; nothing when the
// file is not beside the project.
std::optional<std::string> shared_entry(const std::string& path,
                                        const std::string& name) {
  std::optional<std::string> text = read_dos_text(source_path(path));
  if (!text) return std::nullopt;
  return extract_entry(*text, name);
}

// Our entries of every option, and the corpus entries that use them: a
// Julia set with decomp=256, a potential with its own bailout, and the
// Man-o-war Julia sets.
TEST_F(FractintColors, EntriesOfTheOptionsShowFractintsPicture) {
  struct Case {
    const char* file;
    const char* name;
    int width, height;
  } cases[] = {
      {"fractint/options.par", "oreal_m", 160, 120},
      {"fractint/options.par", "osumm_j", 160, 120},
      {"fractint/options.par", "dec16_m", 160, 120},
      {"fractint/options.par", "pot_m", 160, 120},
      {"fractint/options.par", "Shell_1000", 160, 120},
      {"corpus/par/fractint-fractint.par", "Hypnoteyes2", 320, 240},
      {"corpus/par/fractint-fractint.par", "Shell", 160, 120},
      {"corpus/par/fractint-fractint.par", "SpiderPlant", 160, 120},
      {"corpus/par/id-radar.par", "3dlook01", 160, 120},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  const std::string maps = source_path("../shared/corpus/map");
  FileReader read_map = [&](const std::string& path) {
    return read_dos_text(maps + "/" + path.substr(path.rfind('/') + 1));
  };
  std::vector<EntryAgreement> results = in_parallel(all, [&](const Case& c) {
    std::optional<std::string> entry =
        shared_entry("../shared/" + std::string(c.file), c.name);
    if (!entry) return EntryAgreement{"missing", {}};
    Settings settings;
    settings.parameter_name = c.name;
    return entry_agreement(povray_, *entry, settings, read_map, c.width,
                           c.height);
  });
  for (size_t k = 0; k < all.size(); ++k) {
    if (results[k].failure == "missing") {
      GTEST_SKIP() << "no ../shared/" << all[k].file;
    }
    const ColorAgreement& a = results[k].agreement;
    EXPECT_EQ(results[k].failure, "") << all[k].name;
    std::printf("%-12s %.4f of %d pixels\n", all[k].name, a.share(),
                a.compared);
    EXPECT_GE(a.share(), 0.99) << all[k].name;
    EXPECT_GT(a.compared, 200) << all[k].name;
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
// and points that escape at once in the colour of their count.
TEST_F(FractintColors, TheDeepestOrbitsParseAndRender) {
  struct Case {
    const char* name;
    std::string items;
    int index;  // of every pixel
  } cases[] = {
      {"mandel", "bailout=16 maxiter=100000 corners=-0.02/0.02/-0.015/0.015",
       7},
      {"manowarj",
       "type=manowarj maxiter=100000 corners=-0.02/0.02/-0.015/0.015", 7},
      {"largest", "bailout=16 maxiter=2147483647 corners=10/10.4/10/10.3", 1},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  std::vector<std::string> failures = in_parallel(all, [&](const Case& c) {
    Sandbox box;
    box.write("vtx.par", std::string(c.name) + " {\n  reset=2004 inside=7 " +
                             c.items + "\n  }\n");
    RunResult run = box.run(
        {"ab=n", "do=n", "fc=y", "pn=" + std::string(c.name), "tn=view"});
    if (run.status != 0) return "conversion failed: " + run.out;
    if (run.out.find("slow to render") == std::string::npos) {
      return "no warning of the cost: " + run.out;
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
