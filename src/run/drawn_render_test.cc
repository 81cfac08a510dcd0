// Renders the include files of the types drawn point by point and compares
// them with their pictures: every pixel of a render at the picture's own
// size, over the picture, shows the colour of its pixel; and a Lyapunov
// picture written out as functions shows the drawing's colours. Skipped
// when povray is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "conversion/conversion.h"
#include "drawing/draw_entry.h"
#include "drawing/lyapunov.h"
#include "fractint/aspect_snap.h"
#include "fractint/entry_reader.h"
#include "jumbled_colors.h"
#include "output/picture_pigment.h"
#include "parallel.h"
#include "povray.h"
#include "sandbox.h"
#include "settings/output_names.h"

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 72;

// A scene that shows the pigment `vintarex` flat, seen by an orthographic
// camera over the window (2 by 1.5) whose pixels at width x height are
// centred where Fractint's are: its corner pixels' centres on the window's
// corners.
std::string picture_scene(int width, int height) {
  const double w = 2.0 * width / (width - 1), h = 1.5 * height / (height - 1);
  std::ostringstream scene;
  scene.precision(17);
  scene << "#version 3.7;\n"
        << "global_settings { assumed_gamma 1.0 }\n"
        << "#include \"vintarex.inc\"\n"
        << "camera { orthographic location <0, 0, -1> look_at <0, 0, 0>\n"
        << "         right x*" << w << " up y*" << h << " }\n"
        << "plane { -z, 0 pigment { vintarex }\n"
        << "        finish { ambient 0 diffuse 0 emission 1 } }\n";
  return scene.str();
}

bool near(float channel, uint8_t value) {
  return std::abs(channel / 252.0 * 255.0 - value) <= 8;
}

// The include file of the entry `name` of the parameter file in `box`,
// converted in memory as the run converts it.
Result<Conversion> converted(const Sandbox& box, const std::string& name) {
  Settings settings;
  settings.fractint_path = box.dir();
  settings.parameter_filename = box.dir() + "/vtx.par";
  settings.parameter_name = name;
  settings.fractint_colors = true;
  settings.image_size = ImageSize{kWidth, kHeight};
  Result<FoundEntry> entry =
      read_entry(settings.parameter_filename, name, read_dos_file);
  if (!entry.ok()) return entry.error();
  ConversionReport report = convert(settings, derive_output_names(settings),
                                    entry.value().entry, read_named_file, "\n");
  return report.result;
}

class DrawnRender : public ::testing::Test {
 protected:
  void SetUp() override {
    povray_ = find_povray();
    if (povray_.empty()) GTEST_SKIP() << "povray is not on the PATH";
  }
  std::string povray_;
};

}  // namespace

// One entry of each family, of our own: POV-Ray shows its picture pixel
// for pixel, placed as drawn, uninterpolated, in the entry's colours.
TEST_F(DrawnRender, POVRayShowsThePictureAsDrawn) {
  struct Case {
    const char* name;
    const char* items;
    bool own_colors = false;  // the type's palette, not the entry's
  } cases[] = {
      {"icons",
       "type=icons corners=-1.0496/1.0496/-0.7872/0.7872 "
       "params=-2.7/5/1.5/1/0/6 float=y maxiter=40 inside=0"},
      {"icons3d",
       "type=icons3d corners=-2/2/-1.5/1.5 params=-2.7/5/1.5/1/0/6 "
       "maxiter=40 rotation=20/0/0 perspective=180 stereo=2 "
       "interocular=3 converge=-3"},
      {"cellular", "type=cellular params=30000003/3210331001/41"},
      {"bifurcation",
       "type=bifstewart corners=0.7/2/-1.1/1.1 params=1/0.56 float=y "
       "maxiter=60"},
      {"chip", "type=chip maxiter=40 float=y"},
      {"lorenz", "type=lorenz maxiter=20"},
      {"kamtorus", "type=kamtorus float=y params=1.3/0.05/1.5/150"},
      {"ifs", "type=ifs ifsfile=my.ifs ifs=leaf maxiter=20"},
      {"ifs3d",
       "type=ifs ifsfile=my.ifs ifs=tetra corners=-1/1/-0.75/0.75 "
       "maxiter=20"},
      {"popcorn", "type=popcorn float=y maxiter=12"},
      {"inverse", "type=julia_inverse params=-0.74543/0.11301/3 float=y"},
      {"orbits",
       "type=mandel passes=o corners=-2.5/1.5/-1.5/1.5 maxiter=40 inside=0"},
      {"ant", "type=ant params=1100/20000/1/1/1/0"},
      {"plasma", "type=plasma params=2/0/4567", true},
      {"cloud", "type=mandelcloud params=-12 maxiter=50"},
      {"lyapunov", "type=lyapunov params=2/0 corners=2/4/2/4 maxiter=20"},
  };
  const std::string colors = jumbled_colors();
  const std::vector<Case> all(std::begin(cases), std::end(cases));
  std::vector<std::string> failures = in_parallel(all, [&](const Case& c) {
    Sandbox box;
    std::string entry = std::string(c.name) + " {\n  " + c.items;
    if (!c.own_colors) entry += "\n  colors=" + colors;
    box.write("vtx.par", entry + "\n  }\n");
    box.write("my.ifs",
              "leaf {\n  .5 0 0 .5 0 0 .3\n  .5 .1 -.1 .5 4 0 .3\n"
              "  .4 -.3 .3 .4 -3 4 .4\n}\n"
              "tetra (3d) {\n .5 0 0 0 .5 0 0 0 .5 0 0 0 .25\n"
              " .5 0 0 0 .5 0 0 0 .5 .5 0 0 .25\n"
              " .5 0 0 0 .5 0 0 0 .5 0 .5 0 .25\n"
              " .5 0 0 0 .5 0 0 0 .5 0 0 .5 .25\n}\n");
    RunResult run = box.run(
        {"ab=n", "do=n", "fc=y", "pn=" + std::string(c.name), "tn=view",
         "is=" + std::to_string(kWidth) + "x" + std::to_string(kHeight)});
    if (run.status != 0) return "conversion failed: " + run.out;
    Result<Conversion> conversion = converted(box, c.name);
    if (!conversion.ok()) return "in memory: " + conversion.error().message;
    const PictureFile* picture = shown_picture(conversion.value().file);
    if (!picture) return std::string("no picture");
    if (box.read(picture->name).empty()) return "no file " + picture->name;
    box.write("scene.pov", picture_scene(kWidth, kHeight));
    RenderResult render =
        render_scene(povray_, box.dir(), "scene.pov", kWidth, kHeight);
    if (!render.picture) return "render failed: " + render.log;
    IndexPicture drawn = draw_entry(picture->entry, kWidth, kHeight);
    int differ = 0, drawn_pixels = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Rgb& want = picture->palette[drawn.at(x, y)];
        const Pixel& got = render.picture->at(x, y);
        if (drawn.at(x, y) != 0) ++drawn_pixels;
        if (!near(want.red, got.r) || !near(want.green, got.g) ||
            !near(want.blue, got.b)) {
          ++differ;
        }
      }
    }
    if (drawn_pixels < 20) return std::string("too little drawn");
    if (differ > 0) return std::to_string(differ) + " pixels differ";
    return std::string();
  });
  for (size_t k = 0; k < all.size(); ++k) {
    EXPECT_EQ(failures[k], "") << all[k].name;
  }
}

// Lyapunov pictures are functions of the point: rendered at the centres of
// the drawing's pixels, they show the drawing's colours off the boundaries
// of its bands.
TEST_F(DrawnRender, LyapunovFunctionsShowTheDrawingsColours) {
  Sandbox box;
  box.write("vtx.par",
            "lyap {\n  reset=1730 type=lyapunov corners=2.719/3.178/3.26/3.604"
            "\n  params=65/0.05 maxiter=25\n  colors=" +
                jumbled_colors() + "\n  }\n");
  RunResult run = box.run({"ab=n", "do=n", "fc=y", "pn=lyap", "tn=view"});
  ASSERT_EQ(run.status, 0) << run.out;
  box.write("scene.pov", picture_scene(kWidth, kHeight));
  RenderResult render =
      render_scene(povray_, box.dir(), "scene.pov", kWidth, kHeight);
  ASSERT_TRUE(render.picture) << render.log;
  Result<Conversion> conversion = converted(box, "lyap");
  ASSERT_TRUE(conversion.ok());
  ASSERT_FALSE(shown_picture(conversion.value().file));
  const auto* orbit =
      std::get_if<OrbitColours>(&conversion.value().file.pigment);
  ASSERT_TRUE(orbit && orbit->orbit);
  // The drawing of the same entry.
  LyapunovRun lyapunov;
  lyapunov.params = {65, 0.05, 0};
  lyapunov.maxiter = 25;
  lyapunov.release = 1730;
  // Fractint draws the nearly 4:3 view at 4:3.
  const Corners corners =
      snap_aspect(Corners{2.719, 3.604, 3.178, 3.26, 2.719, 3.26});
  IndexPicture drawn = draw_lyapunov(lyapunov, corners, kWidth, kHeight);
  Messages ignored;
  Palette palette =
      load_palette(conversion.value().file.colors, read_named_file, ignored)
          .value();
  int compared = 0, equal = 0;
  for (int y = 1; y + 1 < kHeight; ++y) {
    for (int x = 1; x + 1 < kWidth; ++x) {
      uint8_t i = drawn.at(x, y);
      if (drawn.at(x - 1, y) != i || drawn.at(x + 1, y) != i ||
          drawn.at(x, y - 1) != i || drawn.at(x, y + 1) != i) {
        continue;
      }
      ++compared;
      const Pixel& got = render.picture->at(x, y);
      if (near(palette[i].red, got.r) && near(palette[i].green, got.g) &&
          near(palette[i].blue, got.b)) {
        ++equal;
      }
    }
  }
  std::printf("lyapunov functions: %d of %d pixels\n", equal, compared);
  EXPECT_GT(compared, kWidth * kHeight / 8);
  EXPECT_GE(equal, 0.99 * compared);
}
