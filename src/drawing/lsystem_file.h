// Fractint's L-system files: named entries of an angle, an axiom and the
// rules that rewrite its symbols.
#ifndef VINTAREX_DRAWING_LSYSTEM_FILE_H_
#define VINTAREX_DRAWING_LSYSTEM_FILE_H_

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

/// A rule: each `symbol` of a string is replaced by `replacement`.
struct LsystemRule {
  char symbol = 0;
  std::string replacement;
};

/// An L-system as its entry gives it, in lower case: the turtle turns by
/// 360 / `angle` degrees; `axiom` is the string of order 0.
struct Lsystem {
  int angle = 0;
  std::string axiom;
  std::vector<LsystemRule> rules;
};

/// The longest axiom or rule read, and the most rules an entry may hold.
constexpr size_t kLongestLsystemString = 4096;
constexpr size_t kMostLsystemRules = 256;

/// The L-system `name` (without regard to letter case) of the L-system file
/// text `text`; nothing when the text has no such entry; or the error that
/// says why it cannot be drawn: no angle of 2 to 50, no axiom, a line that
/// is none of the three, no closing brace, too long or too many rules.
Result<std::optional<Lsystem>> read_lsystem(const std::string& text,
                                            const std::string& name);

#endif  // VINTAREX_DRAWING_LSYSTEM_FILE_H_
