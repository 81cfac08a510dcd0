// Finds a formula entry in the text of a formula file, or among the
// frm:NAME entries Fractint saves in a parameter file.
#ifndef VINTAREX_FORMULA_FORMULA_FILE_H_
#define VINTAREX_FORMULA_FORMULA_FILE_H_

#include <optional>
#include <string>
#include <vector>

#include "formula/source_error.h"

/// A formula entry as it stands in its file.
struct FormulaText {
  std::string name;      // as written
  std::string symmetry;  // between the parentheses after the name, or empty
  std::string body;      // the text between '{' and its '}'
  Position start;        // where the body starts: just after the '{'
  bool closed = true;    // false when the file ends before the '}'
};

/// The entry `name` of a formula file's `text`, matched without regard to
/// letter case as Fractint matches it; nothing when there is none. Blocks
/// without a name or named "comment" are comments, not formulas.
std::optional<FormulaText> find_formula(const std::string& text,
                                        const std::string& name);

/// The names of the entries of `text`, in file order.
std::vector<std::string> formula_names(const std::string& text);

#endif  // VINTAREX_FORMULA_FORMULA_FILE_H_
