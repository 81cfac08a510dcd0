// Reads a formula body into statements, with Fractint's precedence: unary
// minus and ^ bind tightest (left to right, so -x^2 is (-x)^2), then * and
// /, + and -, the comparisons, and && with || last; |x| is a modulus that
// groups like parentheses.
#ifndef VINTAREX_FORMULA_PARSER_H_
#define VINTAREX_FORMULA_PARSER_H_

#include "formula/ast.h"
#include "formula/formula_file.h"
#include "formula/source_error.h"

/// The formula of an entry, or the first error in it, with its line and
/// column in the entry's file.
Checked<ParsedFormula> parse_formula(const FormulaText& text);

#endif  // VINTAREX_FORMULA_PARSER_H_
