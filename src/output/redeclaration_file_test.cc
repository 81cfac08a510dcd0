/*
 * Checks the exact text for one pair of names, then a replacement in a sandbox folder and a
 * failure to open.
 */
#include "output/redeclaration_file.h"

#include <gtest/gtest.h>

#include "sandbox.h"

TEST(RedeclarationFile, IncludesTheFileAndRedeclaresThePigment) {
  EXPECT_EQ(redeclaration_text({"vtx01.inc", "vtx01"}),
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
}

TEST(RedeclarationFile, ReplacesTheFileOrReportsTheFailure) {
  Sandbox box;
  // The old text is longer than the new, so a leftover tail would show in the comparison.
  box.write("vintarex.inc", "an older, longer text that must go away\n");
  EXPECT_FALSE(write_vintarex_inc_file(box.dir() + "/vintarex.inc", "new\n"));
  EXPECT_EQ(box.read("vintarex.inc"), "new\n");
  std::optional<Error> error =
      write_vintarex_inc_file("/nonexistent/vintarex.inc", "new\n");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->failure, Failure::kOutputFailed);
  EXPECT_EQ(error->message,
            "\nThere was an error opening the vintarex.inc for output\n");
}
