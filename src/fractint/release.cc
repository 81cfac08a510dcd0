/*
 * Maps the parsed reset item to a release number, settling absent and plain forms before any
 * digits are read.
 */
#include "fractint/release.h"

#include <optional>

#include "fractint/whole_number.h"

Result<int32_t> read_release(const fractint::Reset& reset) {
  using Kind = fractint::Reset::Kind;
  if (reset.kind == Kind::kNone) return kCurrentRelease;
  if (reset.kind == Kind::kBare || reset.value.empty()) {
    return kPlainResetRelease;
  }
  std::optional<int32_t> release = whole_number(reset.value);
  // The empty result is tested first, because dereferencing it would be undefined.
  if (!release || *release < 0) {
    return Error{Failure::kUnusableValue,
                 "\nThe entry's reset=" + reset.value +
                     " cannot be read: reset takes a release number such as "
                     "1960\n"};
  }
  return *release == 0 ? kPlainResetRelease : *release;
}
