#include "settings/paths.h"

#include <gtest/gtest.h>

TEST(JoinPath, AddsOneSeparatorWhenNeeded) {
  EXPECT_EQ(join_path("", "vtx.par"), "vtx.par");
  EXPECT_EQ(join_path("c:", "vtx.par"), "c:/vtx.par");
  EXPECT_EQ(join_path("/home/me/", "vtx.par"), "/home/me/vtx.par");
  EXPECT_EQ(join_path("fr\\", "vtx.par"), "fr\\/vtx.par");
  EXPECT_EQ(join_path("dir", ""), "dir/");
}

TEST(Paths, ParameterFileInFpOutputFilesInPp) {
  Settings s;
  s.fractint_path = "frac";
  s.povray_path = "pov/";
  EXPECT_EQ(parameter_file(s), "frac/vtx.par");
  EXPECT_EQ(output_file(s, "vtx01.inc"), "pov/vtx01.inc");
  EXPECT_EQ(output_file(Settings{}, "vintarex.inc"), "vintarex.inc");
}
