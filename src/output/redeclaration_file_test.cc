#include "output/redeclaration_file.h"

#include <gtest/gtest.h>

#include "captured_output.h"
#include "sandbox.h"

TEST(RedeclarationFile, IncludesTheFileAndRedeclaresThePigment) {
  Sandbox box;
  box.write("vintarex.inc", "an older, longer text that must go away\n");
  Settings s;
  s.texture_include_filename = "vtx01.inc";
  s.pov_texture_name = "vtx01";
  s.vintarex_inc_file = box.dir() + "/vintarex.inc";
  CapturedOutput out;
  EXPECT_EQ(write_vintarex_inc_file(s, out.file()), 0);
  EXPECT_EQ(box.read("vintarex.inc"),
            "//\n"
            "//          vintarex.inc\n"
            "//\n"
            "//          This file re-declares the latest vintarex output "
            "texture name\n"
            "//          to 'vintarex' for use in the 'vtxscn?.pov' test trace "
            "files\n"
            "//\n"
            "\n"
            "#include \"vtx01.inc\"\n"
            "\n"
            "#declare vintarex = pigment { vtx01 }\n");
  EXPECT_EQ(out.text(), "");
}

TEST(RedeclarationFile, ReportsAnUnwritableDirectory) {
  Settings s;
  s.vintarex_inc_file = "/nonexistent/vintarex.inc";
  CapturedOutput out;
  EXPECT_EQ(write_vintarex_inc_file(s, out.file()), 4);
  EXPECT_EQ(out.text(),
            "\nThere was an error opening the vintarex.inc for output\n");
}
