// A value, or the error that kept a stage from producing it.
#ifndef VINTAREX_BASE_RESULT_H_
#define VINTAREX_BASE_RESULT_H_

#include <utility>
#include <variant>

/// The value of a stage, or its error of type E.
template <typename T, typename E>
class Expected {
 public:
  Expected(T value) : state_(std::move(value)) {}
  Expected(E error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const E& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

#endif  // VINTAREX_BASE_RESULT_H_
