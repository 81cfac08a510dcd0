#include "output/picture_pigment.h"

#include <gtest/gtest.h>

TEST(PictureName, IsTheIncludeFilesWithPng) {
  EXPECT_EQ(picture_name("Spiral.inc"), "Spiral.png");
  EXPECT_EQ(picture_name("sub.d/view"), "sub.d/view.png");
  EXPECT_EQ(picture_name("a.b.inc"), "a.b.png");
}

// The corner pixels' centres lie on the window's corners; a plotted point
// falls right of and below its pixel's centre, a pixel drawn by itself is
// centred on it.
TEST(PicturePigment, LaysThePictureOverTheWindow) {
  struct Case {
    DrawnType type;
    const char* translate;
  } cases[] = {
      {DrawnType::kIcons, "< -1.25, -1, 0 >"},
      {DrawnType::kCellular, "< -1.25, -1, 0 >"},
      {DrawnType::kBifMay, "< -1.25, -0.75, 0 >"},
  };
  PictureFile picture;
  picture.name = "a\"b.png";
  picture.width = 5;
  picture.height = 4;
  for (const Case& c : cases) {
    picture.entry.type = c.type;
    EXPECT_EQ(picture_pigment(picture, 2, 1.5),
              "image_map { png \"a\\\"b.png\" gamma vintarex_picture_gamma "
              "once }\n"
              "               scale < 2.5, 2, 1 >\n"
              "               translate " +
                  std::string(c.translate) + "\n");
  }
}
