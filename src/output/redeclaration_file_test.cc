/*
 * Compares the whole text for one pair of names, so a change to the banner, the blank lines or the
 * order of include and declaration fails here.
 */
#include "output/redeclaration_file.h"

#include <gtest/gtest.h>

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
