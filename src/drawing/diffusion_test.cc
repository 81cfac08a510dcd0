#include "drawing/diffusion.h"

#include <gtest/gtest.h>

#include "drawing/draw_entry.h"
#include "drawing/drawn_entry.h"
#include "entry_of.h"
#include "picture.h"
#include "sandbox.h"

// Pictures Fractint's descendant drew at 320x240 of entries of ours, one
// of each mode, with and without colours shifted by particles: each
// particle released, walked and stuck as Fractint's does, so the whole
// picture is equal. The entries' params= also show the border of at least
// 10 (0 and 10.7 are 10); 300 particles take each colour of the cage.
TEST(Diffusion, DrawsThePicturesOfFractintsDescendant) {
  struct Case {
    const char* name;
    const char* items;
  } cases[] = {
      {"central", "type=diffusion rseed=7 params=10/0/1"},
      {"falling", "type=diffusion rseed=8 params=10/1"},
      {"cage", "type=diffusion rseed=11 params=10.7/2/300"},
      {"shift", "type=diffusion rseed=5 params=0/0/5"},
  };
  for (const Case& c : cases) {
    std::optional<IndexPicture> drawn = parse_pgm(read_file(source_path(
        std::string("src/drawing/testdata/diffusion_") + c.name + ".pgm")));
    ASSERT_TRUE(drawn) << c.name;
    Result<DrawnEntry> entry = read_drawn_entry(
        entry_of(c.items), DrawnType::kDiffusion, DrawnContext{});
    ASSERT_TRUE(entry.ok()) << c.name;
    EXPECT_TRUE(entry.value().warnings.empty()) << c.name;
    IndexPicture ours = draw_entry(entry.value(), 320, 240);
    EXPECT_EQ(ours.indices, drawn->indices) << c.name;
  }
}

TEST(Diffusion, ModesPastTheThreeAreTheNearestAndBordersAtLeast10) {
  struct Case {
    const char* params;
    int border;
    DiffusionMode mode;
  } cases[] = {
      {"params=3/-1", 10, DiffusionMode::kCentral},
      {"params=11/1", 11, DiffusionMode::kFalling},
      {"params=9/3", 10, DiffusionMode::kCage},
      {"params=2e9", 65536, DiffusionMode::kCentral},
  };
  for (const Case& c : cases) {
    Result<DrawnEntry> entry = read_drawn_entry(
        entry_of(std::string("type=diffusion rseed=1 ") + c.params),
        DrawnType::kDiffusion, DrawnContext{});
    ASSERT_TRUE(entry.ok());
    const DiffusionRun& run = std::get<DiffusionRun>(entry.value().run);
    EXPECT_EQ(run.border, c.border) << c.params;
    EXPECT_EQ(run.mode, c.mode) << c.params;
  }
}

// Particles released off the screen may never meet the aggregate: the
// walks end after the steps the run allows.
TEST(Diffusion, WalksThatNeverStickEnd) {
  DiffusionRun run;
  run.border = 200;
  run.most_steps = 100000;
  IndexPicture picture = draw_diffusion(run, 64, 48);
  EXPECT_EQ(picture.at(32, 24), 1);  // the seed
}
