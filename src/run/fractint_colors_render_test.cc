// Renders include files written with fc=y and compares them with a model of
// the picture Fractint draws: every escape count and inside point must show
// Fractint's colour. Skipped when povray is not installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colormap/palette_loader.h"
#include "fractint_agreement.h"
#include "povray.h"
#include "sandbox.h"

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 72;

// 256 colours of the encoded alphabet that jump about, so that a colour
// one index off shows.
std::string jumbled_colors() {
  const std::string digits =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_`abcdefghijklmnopqrstuvwxyz";
  std::string text;
  unsigned seed = 7;
  for (int k = 0; k < 3 * 256; ++k) {
    seed = seed * 1103515245u + 12345u;
    text += digits[(seed >> 16) % 64];
  }
  return text;
}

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
  };
  const std::string colors = jumbled_colors();
  const std::string map = jumbled_map();
  for (const Case& c : cases) {
    std::string entry = "  " + c.items + "\n  colors=" +
                        (c.palette_file ? "@jumbled.map" : colors) + "\n  }";
    Sandbox box;
    box.write("vtx.par", std::string(c.name) + " {\n" + entry + "\n");
    box.write("jumbled.map", map);
    RunResult run = box.run(
        {"ab=n", "do=n", "fc=y", "pn=" + std::string(c.name), "tn=view"});
    ASSERT_EQ(run.status, 0) << c.name << run.out;
    box.write("scene.pov", flat_view_scene("vintarex.inc", "vintarex", 2, 1.5));
    RenderResult render =
        render_scene(povray_, box.dir(), "scene.pov", kWidth, kHeight);
    ASSERT_TRUE(render.picture) << c.name << render.log;
    Palette palette = c.palette_file ? as_fractint_loads(read_palette(map))
                                     : decode_colors(colors).value().palette;
    ColorAgreement a = fractint_color_agreement(fractint_view(entry).value(),
                                                palette, *render.picture);
    std::printf("%-22s %.4f of %d pixels\n", c.name, a.share(), a.compared);
    EXPECT_GE(a.share(), 0.99) << c.name;
    EXPECT_GE(a.compared, kWidth * kHeight / 8) << c.name;
  }
}

}  // namespace
