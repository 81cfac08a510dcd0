/*
 * Works an entry's bailout into the text of a formula: the text is copied through, and each {key}
 * or {key(operand)} in it gives way to a number or to a test written around the operand.
 */
#include "fractint/type_placeholders.h"

#include <cmath>

#include "fractint/formula_number.h"

std::string escaped_text(const std::string& v, const Bailout& bailout) {
  const std::string b = formula_number(bailout.value);
  const std::string x = "real(" + v + ")", y = "imag(" + v + ")";
  // Squares are compared, so the sign of a part does not matter: with a bailout of 4, a real part
  // of -2 already passes.
  const std::string xx = x + "*" + x + " >= " + b;
  const std::string yy = y + "*" + y + " >= " + b;
  switch (bailout.test) {
    case BailoutTest::kMod:
      return "|" + v + "| >= " + b;
    case BailoutTest::kReal:
      return xx;
    case BailoutTest::kImag:
      return yy;
    case BailoutTest::kOr:
      return xx + " || " + yy;
    case BailoutTest::kAnd:
      return xx + " && " + yy;
    case BailoutTest::kManh: {
      std::string sum = "(abs(" + x + ") + abs(" + y + "))";
      return sum + "*" + sum + " >= " + b;
    }
    case BailoutTest::kManr: {
      std::string sum = "(" + x + " + " + y + ")";
      return sum + "*" + sum + " >= " + b;
    }
  }
  return "0";
}

std::string expanded(const std::string& text, const Bailout& bailout) {
  std::string out;
  size_t at = 0;
  for (;;) {
    size_t open = text.find('{', at);
    if (open == std::string::npos) break;
    size_t close = text.find('}', open);
    out += text.substr(at, open - at);
    std::string key = text.substr(open + 1, close - open - 1);
    size_t paren = key.find('(');
    std::string what = key.substr(0, paren);
    // Cuts at the first parenthesis and drops the key's last character, so an operand may hold
    // parentheses itself: escaped(sqr(z)) gives sqr(z).
    std::string operand = paren == std::string::npos
                              ? ""
                              : key.substr(paren + 1, key.size() - paren - 2);
    if (what == "B") {
      out += formula_number(bailout.value);
    } else if (what == "rootB") {
      out += formula_number(std::sqrt(bailout.value));
    } else if (what == "escaped") {
      out += "(" + escaped_text(operand, bailout) + ")";
    } else if (what == "stays") {
      // Comparing the whole test with 0 negates the two-part tests too; the parentheses keep ==
      // from binding to the last part alone.
      out += "(" + escaped_text(operand, bailout) + ") == 0";
    }
    at = close + 1;
  }
  return out + text.substr(at);
}
