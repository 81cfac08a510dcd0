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
  EXPECT_EQ(p->at(1, 0).r, 0xfd);
  EXPECT_EQ(p->at(1, 0).b, 0xff);
}

TEST(Picture, RejectsOtherOrShortFiles) {
  const char* cases[] = {
      "",
      "P3\n1 1\n255\n1 2 3\n",    // text PPM
      "P6\n1 1\n65535\n123456",   // 16-bit channels
      "P6\n2 2\n255\n123456789",  // cut short
      "P6\n1\n255\n123",          // height missing
  };
  for (const char* ppm : cases) EXPECT_FALSE(parse_ppm(ppm)) << ppm;
}
