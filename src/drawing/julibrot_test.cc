#include "drawing/julibrot.h"

#include <gtest/gtest.h>

#include "drawing/draw_entry.h"
#include "drawing/drawn_entry.h"
#include "entry_of.h"
#include "picture.h"
#include "sandbox.h"

// Pictures Fractint's descendant drew at 320x240 of entries of ours: one
// eye, either eye of a pair, red and blue, and a stack of other layers,
// distances and parameters. Where they differ, a ray's point lies so near
// a Julia set's edge that its orbit escapes only after some 150 steps, and
// the last bits of the arithmetic decide whether it stays: a few pixels in
// a thousand. With fewer steps the picture is equal.
TEST(Julibrot, DrawsThePicturesOfFractintsDescendant) {
  struct Case {
    const char* name;
    const char* items;
    double least;  // the share of pixels that must agree
  } cases[] = {
      {"plain", "type=julibrot maxiter=50", 1},
      {"red_blue", "type=julibrot 3dmode=red-blue", 0.999},
      {"right_eye", "type=julibrot 3dmode=righteye julibroteyes=5", 0.999},
      {"stack",
       "type=julibrot julibrot3d=64/4/6/5/8/20 "
       "julibrotfromto=-0.6/-1.0/0.3/-0.3 corners=-1.8/1.8/-1.35/1.35",
       0.997},
  };
  for (const Case& c : cases) {
    std::optional<IndexPicture> drawn = parse_pgm(read_file(source_path(
        std::string("src/drawing/testdata/julibrot_") + c.name + ".pgm")));
    ASSERT_TRUE(drawn) << c.name;
    DrawnContext context;
    context.corners = fractint::view_corners(entry_of(c.items));
    context.maxiter = entry_of(c.items).maxiter.value_or(150);
    Result<DrawnEntry> entry =
        read_drawn_entry(entry_of(c.items), DrawnType::kJulibrot, context);
    ASSERT_TRUE(entry.ok()) << c.name;
    IndexPicture ours = draw_entry(entry.value(), 320, 240);
    size_t equal = 0;
    for (size_t k = 0; k < ours.indices.size(); ++k) {
      if (ours.indices[k] == drawn->indices[k]) ++equal;
    }
    EXPECT_GE(static_cast<double>(equal) / ours.indices.size(), c.least)
        << c.name;
  }
}

// Rows are drawn in pairs from the middle out, and the drawing ends at
// the first pair past the middle that shows nothing: a Julia set that only
// the bottom rows' rays would meet is not drawn.
TEST(Julibrot, EndsAtTheFirstEmptyPairOfRows) {
  JulibrotRun run;
  run.mx_far = run.mx_near = -1;  // the basilica at every layer
  run.my_far = run.my_near = 0;
  run.layers = 4;
  auto shown = [&](double ymin, double ymax) {
    IndexPicture picture =
        draw_julibrot(run, Corners{-1.5, ymax, 1.5, ymin, -1.5, ymin}, 40, 30);
    int count = 0;
    for (uint8_t index : picture.indices) count += index != 0;
    return count;
  };
  EXPECT_GT(shown(-1.5, 1.5), 0);
  // The bottom rows' rays reach down to 0.05i, within the set.
  EXPECT_EQ(shown(0.3, 3.3), 0);
}
