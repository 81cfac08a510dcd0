// The integer a C cast makes of a double on the machines Fractint ran on,
// for colour rules that cast values of any size.
#ifndef VINTAREX_FRACTINT_FRACTINT_LONG_H_
#define VINTAREX_FRACTINT_FRACTINT_LONG_H_

#include <cmath>
#include <cstdint>

/// `value` truncated toward 0; the lowest 64-bit value for a value beyond
/// 64 bits or not a number, as the processor's conversion gives it.
inline int64_t fractint_long(double value) {
  // 2^63, the first value beyond.
  constexpr double kBeyond = 9223372036854775808.0;
  if (!(std::fabs(value) < kBeyond)) return INT64_MIN;
  return static_cast<int64_t>(value);
}

#endif  // VINTAREX_FRACTINT_FRACTINT_LONG_H_
