// Errors of the formula language as values: where in the file a formula
// went wrong, and what was expected there.
#ifndef VINTAREX_FORMULA_SOURCE_ERROR_H_
#define VINTAREX_FORMULA_SOURCE_ERROR_H_

#include <string>

#include "base/result.h"

/// A place in a formula file: line and column, both from 1.
struct Position {
  int line = 1;
  int column = 1;
};

/// What is wrong with a formula, and where.
struct SourceError {
  Position position;
  std::string message;
};

/// A value read from a formula, or the error that kept it from being read.
template <typename T>
using Checked = Expected<T, SourceError>;

#endif  // VINTAREX_FORMULA_SOURCE_ERROR_H_
