#include "settings/paths.h"

#include <gtest/gtest.h>

TEST(JoinPath, AddsOneSeparatorWhenNeeded) {
  EXPECT_EQ(join_path("", "vtx.par"), "vtx.par");
  EXPECT_EQ(join_path("c:", "vtx.par"), "c:/vtx.par");
  EXPECT_EQ(join_path("/home/me/", "vtx.par"), "/home/me/vtx.par");
  EXPECT_EQ(join_path("fr\\", "vtx.par"), "fr\\/vtx.par");
  EXPECT_EQ(join_path("dir", ""), "dir/");
}

TEST(GetPaths, ComposesTheThreeFullPaths) {
  Settings s;
  s.fractint_path = "frac";
  s.povray_path = "pov/";
  s.texture_include_filename = "vtx01.inc";
  get_paths(s);
  EXPECT_EQ(s.parameter_file, "frac/vtx.par");
  EXPECT_EQ(s.texture_file, "pov/vtx01.inc");
  EXPECT_EQ(s.vintarex_inc_file, "pov/vintarex.inc");
}
