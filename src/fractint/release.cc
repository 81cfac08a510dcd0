/*
 * Turns the reset item of an entry's text into a release number, telling a missing item, a bare
 * one and one with a value apart.
 */
#include "fractint/release.h"

#include <optional>

#include "fractint/entry_item.h"

Result<int32_t> read_release(const std::string& text) {
  std::optional<std::string> value = item_value(text, "reset");
  if (!value) {
    return has_bare_item(text, "reset") ? kPlainResetRelease : kCurrentRelease;
  }
  if (value->empty()) return kPlainResetRelease;
  // A number too large for int32_t, such as 99999999999, is refused like text.
  std::optional<int32_t> release = whole_number(*value);
  if (!release || *release < 0) {
    return Error{Failure::kUnusableValue,
                 "\nThe entry's reset=" + *value +
                     " cannot be read: reset takes a release number such as "
                     "1960\n"};
  }
  return *release == 0 ? kPlainResetRelease : *release;
}
