/*
 * Checks the text character by character before converting it, so that words, spaces and trailing
 * text are refused.
 */
#include "fractint/whole_number.h"

#include <cctype>
#include <cstdlib>

std::optional<int32_t> whole_number(const std::string& value) {
  size_t digits = !value.empty() && (value[0] == '+' || value[0] == '-');
  // Catches both empty text (0 of 0) and a lone sign (1 of 1).
  if (digits == value.size()) return std::nullopt;
  for (size_t k = digits; k < value.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(value[k])))
      return std::nullopt;
  }
  // No 32-bit number needs more digits, and strtoll cannot overflow below.
  if (value.size() - digits > 18) return std::nullopt;
  long long n = std::strtoll(value.c_str(), nullptr, 10);
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(n);
}
