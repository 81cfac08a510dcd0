// Lists of words in running text.
#ifndef VINTAREX_BASE_LISTED_H_
#define VINTAREX_BASE_LISTED_H_

#include <string>
#include <vector>

/// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items);

#endif  // VINTAREX_BASE_LISTED_H_
