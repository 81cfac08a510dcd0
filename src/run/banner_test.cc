/*
 * Compares the whole banner with one put together by hand, so a change of version, width or
 * spacing shows here.
 */
#include "run/banner.h"

#include <gtest/gtest.h>

TEST(Banner, IsANineLineBoxWithTheTitleCentred) {
  const std::string margin(10, ' ');
  const std::string bar = [] {
    std::string s;
    for (int k = 0; k < 44; ++k) s += "═";
    return s;
  }();
  const std::string empty = "\n" + margin + "║" + std::string(44, ' ') + "║";
  // The title has 21 characters, so 44 - 21 = 23 blanks are split into 11 and 12.
  std::string expected =
      "\n\n" + margin + "╔" + bar + "╗" + empty + "\n" + margin + "║" +
      std::string(11, ' ') + "-=> Vintarex v0.5 <=-" + std::string(12, ' ') +
      "║" + empty + "\n" + margin + "╠" + bar + "╣" + empty + "\n" + margin +
      "║" + std::string(8, ' ') + "-=> by the Vintarex team <=-" +
      std::string(8, ' ') + "║" + empty + "\n" + margin + "╚" + bar + "╝\n\n";
  EXPECT_EQ(banner_text(), expected);
}
