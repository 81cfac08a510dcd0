/*
 * Feeds small hand-written files to the PPM and PGM readers and checks sizes, pixels and refusals.
 */
#include "picture.h"

#include <gtest/gtest.h>

TEST(Picture, ReadsPovRayPpmWithComments) {
  std::string ppm = "P6\n# Software: POV-Ray\n# Render Date: today\n2 1\n255\n";
  ppm += std::string("\x01\x02\x03\xfd\xfe\xff", 6);
  std::optional<Picture> p = parse_ppm(ppm);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->width, 2);
  EXPECT_EQ(p->height, 1);
  EXPECT_EQ(p->at(0, 0).g, 2);
  // Bytes above 0x7f must come back as 128 to 255, not as negative numbers.
  EXPECT_EQ(p->at(1, 0).r, 0xfd);
  EXPECT_EQ(p->at(1, 0).b, 0xff);
}

TEST(Picture, RejectsOtherOrShortFiles) {
  // In the last case the numbers shift: 255 is taken as the height and 123 as the maximum value,
  // which is refused for not being 255. The 2 x 2 case has 9 of its 12 pixel bytes.
  const char* cases[] = {
      "",
      "P3\n1 1\n255\n1 2 3\n",    // text PPM
      "P6\n1 1\n65535\n123456",   // 16-bit channels
      "P6\n2 2\n255\n123456789",  // cut short
      "P6\n1\n255\n123",          // height missing
  };
  for (const char* ppm : cases) EXPECT_FALSE(parse_ppm(ppm)) << ppm;
}

TEST(Picture, ReadsPalettePgmAndRejectsOthers) {
  std::string pgm = "P5\n3 1\n255\n";
  // The explicit length is needed because the first pixel is a zero byte, which would otherwise
  // end the string at once.
  pgm += std::string("\x00\x07\xff", 3);
  std::optional<IndexPicture> p = parse_pgm(pgm);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->width, 3);
  EXPECT_EQ(p->height, 1);
  EXPECT_EQ(p->at(0, 0), 0);
  EXPECT_EQ(p->at(1, 0), 7);
  EXPECT_EQ(p->at(2, 0), 255);
  EXPECT_FALSE(parse_pgm("P6\n1 1\n255\nabc"));
  // Three bytes where 2 x 2 indices need four.
  EXPECT_FALSE(parse_pgm("P5\n2 2\n255\nabc"));
}
