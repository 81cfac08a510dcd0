#include "placement/manual_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "captured_output.h"
#include "sandbox.h"

namespace {

struct ManualRun {
  int result;
  Record record;
};

// A manual view with a one-colour palette file.
void run_manual(ManualRun& run, Settings settings) {
  Sandbox box;
  std::string lines;
  for (int k = 0; k < 256; ++k) lines += "8 8 8\n";
  box.write("grey.map", lines);
  settings.colormap_filename = "grey.map";
  settings.fractint_path = box.dir();
  settings.pov_texture_name = "t";
  CapturedOutput out;
  run.record.settings = settings;
  run.record.out = out.file();
  run.result = do_width_mag_transformation(run.record);
  run.record.out = stdout;
}

}  // namespace

TEST(DoWidthMagTransformation, WidthGivesAPlainPlacement) {
  Settings s;
  s.xcenter = -0.5;
  s.width = 3;
  ManualRun run;
  run_manual(run, s);
  const Placement& p = run.record.placement;
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(p.xtranslate, 0.5);
  EXPECT_TRUE(std::signbit(p.ytranslate));
  EXPECT_EQ(p.xscale, 2.0 / 3);
  EXPECT_EQ(p.yscale, 2.0 / 3);
  EXPECT_EQ(p.xscale_unskew, 1);
  EXPECT_EQ(p.ztheta, 0);
  EXPECT_EQ(p.ztheta_unskew, 0);
  EXPECT_EQ(run.record.settings.maxiter, 32640);
  EXPECT_EQ(p.frequency, 128);
  EXPECT_EQ(run.record.colormap_filename_ret, kPaletteFile);
  EXPECT_EQ(run.record.colors.color[1][kMark], kNode);
}

TEST(DoWidthMagTransformation, MagnificationAndIterationSetting) {
  Settings s;
  s.magnification = 2;
  s.maxiter = 510;
  ManualRun run;
  run_manual(run, s);
  EXPECT_EQ(run.record.placement.xscale, 4);
  EXPECT_EQ(run.record.placement.yscale, 4);
  EXPECT_EQ(run.record.placement.frequency, 2);

  s.width = -4;  // the width wins, and a negative one is used as it is
  ManualRun both;
  run_manual(both, s);
  EXPECT_EQ(both.record.placement.xscale, -0.5);
}

TEST(DoWidthMagTransformation, MissingPaletteEndsTheRun) {
  Record r;
  r.settings.width = 1;
  r.settings.colormap_filename = "/nonexistent.map";
  CapturedOutput out;
  r.out = out.file();
  EXPECT_EQ(do_width_mag_transformation(r), 1);
  EXPECT_EQ(
      out.text(),
      "\nThere was an error opening the color map file /nonexistent.map\n");
}
