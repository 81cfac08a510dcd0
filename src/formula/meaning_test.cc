/*
 * Tests check_formula() on bodies that go through the real parser. One test compares the message
 * and column of a misused name, the other the uses recorded for bodies that pass.
 */
#include "formula/meaning.h"

#include <gtest/gtest.h>

#include "formula/parser.h"

namespace {

// The body must parse, so that an error seen by a test comes from the check and not from the
// parser.
Checked<FormulaUses> uses_of(const std::string& body) {
  FormulaText text;
  text.body = body;
  Checked<ParsedFormula> f = parse_formula(text);
  EXPECT_TRUE(f.ok()) << body;
  return check_formula(f.value());
}

TEST(CheckFormula, RefusesNamesUsedAsWhatTheyAreNot) {
  struct Case {
    const char* body;
    int column;
    const char* message;
  } cases[] = {
      {"z = sine(z)", 5, "sine is no function of the formula language"},
      {"z = z(2)", 5, "z is a variable, not a function"},
      {"z = pixel(2)", 5, "pixel is a variable, not a function"},
      {"z = sin + 1", 5,
       "sin is a function: it takes its operand in parentheses"},
      {"z = (sin = 1)", 6, "sin is a function: it cannot be assigned"},
      // recip, ident, zero and one are slot functions alone.
      {"z = recip(z)", 5, "recip is no function of the formula language"},
  };
  // Columns count from 1 and point at the misused name, so sine in "z = sine(z)" is at 5. The
  // ASSERT stops the test before error() is asked of a result that has none.
  for (const Case& c : cases) {
    Checked<FormulaUses> uses = uses_of(c.body);
    ASSERT_FALSE(uses.ok()) << c.body;
    EXPECT_EQ(uses.error().message, c.message) << c.body;
    EXPECT_EQ(uses.error().position.column, c.column) << c.body;
  }
}

TEST(CheckFormula, FindsWhatTheTextureCannotShowAsFractintDoes) {
  FormulaUses uses =
      uses_of(
          "z = pixel + whitesq, w = fn3(z) :\n"
          " if (real(z) > 0)\n k = 1\n endif\n"
          " z = z + k + rand + srand(z) + n, n = 1, m = lastsqr, z = sqr(z)\n"
          " |z| < 4")
          .value();
  EXPECT_EQ(uses.highest_slot, 3);
  EXPECT_EQ(uses.screen_or_random,
            (std::vector<std::string>{"whitesq", "rand", "srand"}));
  // k is set on one way through the if only; n is set after it is read;
  // LastSqr is set by a sqr() after the read.
  EXPECT_EQ(uses.carried_over, (std::vector<std::string>{"k", "n", "lastsqr"}));
  // Here n is set by the initialisation and lastsqr is read after sqr(z) in the same iteration, so
  // neither is carried over.
  FormulaUses clean =
      uses_of("z = c = pixel, n = 0 : n = n + 1, z = sqr(z) + c, lastsqr < 4")
          .value();
  EXPECT_TRUE(clean.screen_or_random.empty());
  EXPECT_TRUE(clean.carried_over.empty());
  EXPECT_EQ(clean.highest_slot, 0);
}

}  // namespace
