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
  PictureFile picture;
  picture.name = "a\"b.png";
  picture.width = 5;
  picture.height = 4;
  picture.entry.type = DrawnType::kIcons;
  EXPECT_EQ(picture_pigment(picture, 2, 1.5),
            "image_map { png \"a\\\"b.png\" gamma vintarex_picture_gamma once "
            "}\n"
            "               scale < 2.5, 2, 1 >\n"
            "               translate < -1, -1.25, 0 >\n");
  picture.entry.type = DrawnType::kCellular;
  EXPECT_EQ(picture_pigment(picture, 2, 1.5),
            "image_map { png \"a\\\"b.png\" gamma vintarex_picture_gamma once "
            "}\n"
            "               scale < 2.5, 2, 1 >\n"
            "               translate < -1.25, -1, 0 >\n");
}
