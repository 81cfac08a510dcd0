/*
 * Joins items, choosing each separator by position; no items give empty text.
 */
#include "base/listed.h"

std::string listed(const std::vector<std::string>& items) {
  std::string list;
  for (size_t k = 0; k < items.size(); ++k) {
    if (k > 0) list += k + 1 == items.size() ? " and " : ", ";
    list += items[k];
  }
  return list;
}
