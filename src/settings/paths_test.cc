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

TEST(Paths, AbsoluteFractintFilesIgnoreFp) {
  Settings s;
  s.fractint_path = "in";
  s.parameter_filename = "/home/me/views.par";
  EXPECT_EQ(parameter_file(s), "/home/me/views.par");
  EXPECT_EQ(fractint_file(s, "/maps/blues.map"), "/maps/blues.map");
  EXPECT_EQ(fractint_file(s, "maps/blues.map"), "in/maps/blues.map");
  EXPECT_EQ(fractint_file(s, "./blues.map"), "in/./blues.map");
  EXPECT_EQ(fractint_file(s, ""), "in/");
}

TEST(FileNamePart, FollowsTheLastSlash) {
  EXPECT_EQ(file_name_part("blues.map"), "blues.map");
  EXPECT_EQ(file_name_part("./maps/royal.map"), "royal.map");
  EXPECT_EQ(file_name_part("/abs/d.x/blues"), "blues");
  EXPECT_EQ(file_name_part("dir/"), "");
}

TEST(DirectoryPart, RunsUpToTheLastSlash) {
  EXPECT_EQ(directory_part("vtx.par"), "");
  EXPECT_EQ(directory_part("fr/vtx.par"), "fr/");
  EXPECT_EQ(directory_part("/a//b/vtx.par"), "/a//b/");
  EXPECT_EQ(directory_part("dir/"), "dir/");
}

TEST(SameFile, IgnoresLetterCaseAndDotSteps) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"out/vintarex.inc", "out/vintarex.inc", true},
      {"out/VINTAREX.INC", "out/vintarex.inc", true},
      {"out/./a/../vintarex.inc", "out/vintarex.inc", true},
      {"pic.png", "pic.PNG", true},
      {"pic.png", "pic.inc", false},
      {"out/pic.png", "pic.png", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(same_file(c.a, c.b), c.same) << c.a << " " << c.b;
  }
}
