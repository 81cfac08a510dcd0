// The placeholders of the table's formula texts: `{stays(z)}`,
// `{escaped(w)}`, `{B}` and `{rootB}` stand for the entry's bailout test
// of a value, its opposite, the bailout and its root.
#ifndef VINTAREX_FRACTINT_TYPE_PLACEHOLDERS_H_
#define VINTAREX_FRACTINT_TYPE_PLACEHOLDERS_H_

#include <string>

#include "fractint/bailout.h"

/// The test of `v` against `bailout` in the formula language, true where
/// it has escaped.
std::string escaped_text(const std::string& v, const Bailout& bailout);

/// `text` with its placeholders worked out for `bailout`.
std::string expanded(const std::string& text, const Bailout& bailout);

#endif  // VINTAREX_FRACTINT_TYPE_PLACEHOLDERS_H_
