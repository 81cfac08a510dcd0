/*
 * Checks how entries are found and listed, using one sample text that mixes comment blocks, odd
 * headers and an entry left open.
 */
#include "formula/formula_file.h"

#include <gtest/gtest.h>

namespace {

// The comment block closes at the first '}', so the Mset inside it is no entry, and the lone '}'
// on the next line is passed over as a line without '{'.
const char kFile[] =
    "; a formula file\n"
    "comment { not a formula: Mset { z }\n"
    "}\n"
    "{ ; try p1=0 for the old type }\n"
    "Mset(XAXIS) { ; the set\n"
    "  z = pixel : z = sqr(z) + pixel, |z| <= 4 }\n"
    "Julia  ( origin ) junk {\n"
    "  z = pixel : z = z*z + p1\n"
    "  ; a comment with } in it\n"
    "lost }\n"
    "frm:Inline {z=0:z=z+1,z<10}\n"
    "no brace on this line\n"
    "Open {\n"
    "  z = 1\n";

TEST(FindFormula, FindsEntriesAsFormulaFilesWriteThem) {
  std::optional<FormulaText> mset = find_formula(kFile, "mSET");
  ASSERT_TRUE(mset);
  EXPECT_EQ(mset->name, "Mset");
  EXPECT_EQ(mset->symmetry, "XAXIS");
  EXPECT_EQ(mset->body,
            " ; the set\n  z = pixel : z = sqr(z) + pixel, |z| <= 4 ");
  EXPECT_EQ(mset->start.line, 5);
  // "Mset(XAXIS) {" fills 13 columns, so the body starts at column 14.
  EXPECT_EQ(mset->start.column, 14);
  EXPECT_TRUE(mset->closed);

  std::optional<FormulaText> julia = find_formula(kFile, "julia");
  ASSERT_TRUE(julia);
  EXPECT_EQ(julia->symmetry, "origin");
  // The first '}' ends the body, even in a comment.
  EXPECT_EQ(julia->body, "\n  z = pixel : z = z*z + p1\n  ; a comment with ");

  EXPECT_TRUE(find_formula(kFile, "frm:inline"));
  std::optional<FormulaText> open = find_formula(kFile, "Open");
  ASSERT_TRUE(open);
  EXPECT_FALSE(open->closed);

  EXPECT_FALSE(find_formula(kFile, "comment"));
  // Julia's body has ended by then, which leaves "lost }" as a line that opens nothing.
  EXPECT_FALSE(find_formula(kFile, "lost"));
  EXPECT_FALSE(find_formula(kFile, "no"));
  // An empty name must not match the unnamed block.
  EXPECT_FALSE(find_formula(kFile, ""));
}

TEST(FormulaNames, ListsTheFormulasInFileOrder) {
  EXPECT_EQ(formula_names(kFile),
            (std::vector<std::string>{"Mset", "Julia", "frm:Inline", "Open"}));
}

}  // namespace
