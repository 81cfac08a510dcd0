// Telling a whole number from a word in an item that takes either.
#ifndef VINTAREX_FRACTINT_WHOLE_NUMBER_H_
#define VINTAREX_FRACTINT_WHOLE_NUMBER_H_

#include <cstdint>
#include <optional>
#include <string>

/// The value read as a whole number: an optional sign and decimal digits
/// only, within 32 bits; nothing for any other text.
std::optional<int32_t> whole_number(const std::string& value);

#endif  // VINTAREX_FRACTINT_WHOLE_NUMBER_H_
