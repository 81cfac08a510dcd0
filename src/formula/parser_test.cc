/*
 * Checks the parser from body text to result, through parse_formula alone. Good bodies are
 * compared by printing their trees as prefix lists, the initialisation apart from the loop; bad
 * ones by the message, line and column of their error. Further tests feed it input nested far past
 * its limits, and a body that starts in the middle of a file.
 */
#include "formula/parser.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const char* op_text(BinaryOp op) {
  static const char* const kText[] = {
      "+", "-", "*", "/", "^", "<", "<=", ">", ">=", "==", "!=", "&&", "||"};
  // The enumerator's value is the index, so the texts must stand in the order of BinaryOp.
  return kText[static_cast<int>(op)];
}

// An expression as a Lisp-like list, so that its structure shows.
std::string text(const Expr& e) {
  // Ample room: %g writes at most 13 characters for a finite double, as in -1.79769e+308, and at
  // most two are printed.
  char number[64];
  switch (e.kind) {
    case ExprKind::kNumber:
      // A constant written (3,0) prints as 3, so a case cannot tell the two apart.
      if (e.im == 0) {
        std::snprintf(number, sizeof number, "%g", e.re);
      } else {
        std::snprintf(number, sizeof number, "(%g,%g)", e.re, e.im);
      }
      return number;
    case ExprKind::kVariable:
      return e.name;
    case ExprKind::kCall:
      return "(" + e.name + " " + text(e.operands[0]) + ")";
    case ExprKind::kNegate:
      return "(neg " + text(e.operands[0]) + ")";
    case ExprKind::kModulus:
      return "(mod " + text(e.operands[0]) + ")";
    case ExprKind::kBinary:
      // Only this kind has a second operand; the others that have operands print just the first.
      return std::string("(") + op_text(e.op) + " " + text(e.operands[0]) +
             " " + text(e.operands[1]) + ")";
    case ExprKind::kAssign:
      return "(= " + e.name + " " + text(e.operands[0]) + ")";
  }
  // Reached only by a kind that no case above handles.
  return "?";
}

std::string text(const std::vector<Statement>& statements) {
  std::string t;
  for (const Statement& s : statements) {
    if (!t.empty()) t += " ";
    if (!s.is_if()) {
      t += text(s.value);
      continue;
    }
    t += "[";
    for (const Branch& b : s.branches) {
      // An elseif prints as a further if within the same brackets, and a missing condition marks
      // the else: [if a {b}if c {d}else {f}].
      t += b.condition ? "if " + text(*b.condition) + " {" : "else {";
      t += text(b.body) + "}";
    }
    t += "]";
  }
  return t;
}

Checked<ParsedFormula> parse(const std::string& body) {
  FormulaText source;
  source.name = "test";
  source.body = body;
  return parse_formula(source);
}

TEST(ParseFormula, ReadsStatementsWithFractintsPrecedence) {
  // An empty init or loop text stands for an empty list of statements.
  struct Case {
    const char* body;
    const char* init;
    const char* loop;
  } cases[] = {
      {"z = pixel : z = sqr(z) + pixel, |z| <= 4", "(= z pixel)",
       "(= z (+ (sqr z) pixel)) (<= (mod z) 4)"},
      // Unary minus and ^ share a priority, left to right.
      {":-x^2", "", "(^ (neg x) 2)"},
      {":2*-3^2", "", "(* 2 (^ (neg 3) 2))"},
      {":a + -b^2", "", "(+ a (^ (neg b) 2))"},
      {":a^b^c, a-b-c, a/b/c, a<b<c", "",
       "(^ (^ a b) c) (- (- a b) c) (/ (/ a b) c) (< (< a b) c)"},
      {":a<b&&c>d||e", "", "(|| (&& (< a b) (> c d)) e)"},
      {":a + b*c^d", "", "(+ a (* b (^ c d)))"},
      {":z = c = pixel", "", "(= z (= c pixel))"},
      {":c*|z+(|pixel|)|", "", "(* c (mod (+ z (mod pixel))))"},
      {":(z = fn1(z)) * (1 < x)", "", "(* (= z (fn1 z)) (< 1 x))"},
      {":(1,-2) + (-1.5, 2e-1) * (3)", "", "(+ (1,-2) (* (-1.5,0.2) 3))"},
      // Blanks count for nothing, letters are lower case, a backslash
      // joins lines, a comment ends at the line end.
      {"It Er = 1 .5 :", "(= iter 1.5)", ""},
      {": A = 1 + \\ ; joined\n 2 ; comment\n B = 2", "",
       "(= a (+ 1 2)) (= b 2)"},
      {"\n\n,,a=1,\n,:\n,b", "(= a 1)", "b"},
      {"z = pixel, |z| < 4", "", "(= z pixel) (< (mod z) 4)"},
      {": if (a) \n b \n elseif (c)\n d, e\n else\n f\n endif\n g", "",
       "[if a {b}if c {d e}else {f}] g"},
      {": IF (a < 1)\n if (b)\n c\n endif\n ENDIF", "",
       "[if (< a 1) {[if b {c}]}]"},
  };
  for (const Case& c : cases) {
    Checked<ParsedFormula> f = parse(c.body);
    // ASSERT rather than EXPECT, because value() on an error would throw from std::get.
    ASSERT_TRUE(f.ok()) << c.body << ": " << f.error().message;
    EXPECT_EQ(text(f.value().init), c.init) << c.body;
    EXPECT_EQ(text(f.value().loop), c.loop) << c.body;
    // This works only while no body in the table has a ':' inside a comment.
    EXPECT_EQ(f.value().has_init,
              std::string(c.body).find(':') != std::string::npos)
        << c.body;
  }
}

TEST(ParseFormula, ReportsTheFirstErrorWithItsLineAndColumn) {
  // The position is that of the token at fault: in "z = (a) (b)" the second '(' is the ninth
  // character, so column 9. A missing endif is reported at its if instead, which gives 2, 2 for
  // the if on the second line.
  struct Case {
    const char* body;
    int line, column;
    const char* message;
  } cases[] = {
      {"z = (a) (b)", 1, 9,
       "expected an operator or the end of the statement, found '('"},
      {"z = 1 2y", 1, 5, "the number 12 runs into 'y'"},
      {"z = x^-2", 1, 7, "a negative exponent needs parentheses: ^(-...)"},
      {"if (x) z = 1\nendif", 1, 8,
       "expected the end of the statement, found the name z"},
      {"z = 0 :\n if (x)\n z = 1\n", 2, 2,
       "the if at line 2 has no endif before the end of the formula"},
      {"if (x)\n z = 1 :\n endif", 1, 1,
       "the if at line 1 has no endif before ':'"},
      {"z = 1 : z = 2 : 3", 1, 15, "a second ':'"},
      {"a = 1\n else", 2, 2, "else without an if before it"},
      {"if (a)\nelse\nelseif (b)\nendif", 3, 1, "elseif after else"},
      {"z = |z + |w||", 1, 10,
       "a modulus inside a modulus needs parentheses: |(|z|)|"},
      {"z = 2pi", 1, 5, "the number 2 runs into 'p'"},
      {"z = 1.5.2", 1, 5, "the number 1.5 runs into '.'"},
      {"z = a.b", 1, 5, "a name cannot hold a '.': a."},
      {"z = $", 1, 5, "'$' is no part of the formula language"},
      {"z = (1,2,3)", 1, 7, "expected ')', found ','"},
      {"z = (a", 1, 6, "expected ')', found the end of the formula"},
      {"z = sin(", 1, 8, "expected an operand, found the end of the formula"},
      {"z = if", 1, 5, "if must start a statement of its own"},
      {"endif = 1", 1, 1, "endif without an if before it"},
      {"z = (endif = 1)", 1, 6, "cannot assign to endif"},
      {"abcdefghijklmnopqrstuvwxyzabcdefg = 1", 1, 1,
       "the name abcdefghijklmnopqrstuvwxyzabcdefg is longer than 32 "
       "characters"},
  };
  for (const Case& c : cases) {
    Checked<ParsedFormula> f = parse(c.body);
    // error() on a parsed formula would throw, so a body that parses ends the test here.
    ASSERT_FALSE(f.ok()) << c.body;
    EXPECT_EQ(f.error().message, c.message) << c.body;
    EXPECT_EQ(f.error().position.line, c.line) << c.body;
    EXPECT_EQ(f.error().position.column, c.column) << c.body;
  }
}

TEST(ParseFormula, RefusesNestingThatWouldExhaustTheStack) {
  // The assignment takes one level and each '(' two, so the hundredth '(' asks for level 201 and
  // is refused.
  Checked<ParsedFormula> f = parse("z = " + std::string(100000, '(') + "1");
  ASSERT_FALSE(f.ok());
  EXPECT_EQ(f.error().message, "the formula nests too deeply");
  // Each minus takes one level on top of one for the assignment and one for the expression, so the
  // 199th is refused. Only the refusal is checked here, not the message.
  EXPECT_FALSE(parse("z = " + std::string(50000, '-') + "1").ok());
  EXPECT_FALSE(parse("z = " + std::string(50000, '|') + "1").ok());
  std::string ifs, elseifs;
  // Unclosed ifs nest inside one another, each holding a level while its body is read.
  for (int k = 0; k < 50000; ++k) ifs += "if (1)\n";
  EXPECT_FALSE(parse(ifs).ok());
  // A chain of elseif is read by a loop and adds no depth. The limit on branches stops it: the if
  // is the first branch, so the 200th elseif is one too many.
  for (int k = 0; k < 50000; ++k) elseifs += "elseif (1)\n";
  EXPECT_FALSE(parse("if (1)\n" + elseifs + "endif").ok());
}

TEST(ParseFormula, GivesPositionsInTheFile) {
  FormulaText source;
  source.body = "\n  z = pixel :\n  z = @";
  source.start = Position{10, 7};
  Checked<ParsedFormula> f = parse_formula(source);
  ASSERT_FALSE(f.ok());
  EXPECT_EQ(f.error().position.line, 12);
  EXPECT_EQ(f.error().position.column, 7);
}

}  // namespace
