// Errors of the formula language as values: where in the file a formula
// went wrong, and what was expected there.
#ifndef VINTAREX_FORMULA_SOURCE_ERROR_H_
#define VINTAREX_FORMULA_SOURCE_ERROR_H_

#include <string>
#include <utility>
#include <variant>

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
class Checked {
 public:
  Checked(T value) : state_(std::move(value)) {}
  Checked(SourceError error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const SourceError& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, SourceError> state_;
};

#endif  // VINTAREX_FORMULA_SOURCE_ERROR_H_
