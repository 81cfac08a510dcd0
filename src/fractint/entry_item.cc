#include "fractint/entry_item.h"

#include <cctype>
#include <cstdlib>

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\n' || c == '\t';
}

// Where a value or a bare item ends.
bool ends_item(char c) {
  return is_blank(c) || c == '}' || c == '\0';
}

// Calls `found(end)` with the position after each occurrence of `name` that
// starts an item, in text order, until it returns true; npos when none did,
// else that position.
template <typename Found>
size_t find_item(const std::string& text, const std::string& name,
                 Found found) {
  for (size_t pos = text.find(name); pos != std::string::npos;
       pos = text.find(name, pos + 1)) {
    if (pos > 0 && !is_blank(text[pos - 1])) continue;
    if (found(pos + name.size())) return pos + name.size();
  }
  return std::string::npos;
}

}  // namespace

std::optional<std::string> item_value(const std::string& text,
                                      const std::string& name) {
  size_t start = find_item(text, name + "=", [](size_t) { return true; });
  if (start == std::string::npos) return std::nullopt;
  size_t stop = start;
  while (stop < text.size() && !ends_item(text[stop])) ++stop;
  return text.substr(start, stop - start);
}

bool has_bare_item(const std::string& text, const std::string& name) {
  return find_item(text, name, [&](size_t end) {
           return end == text.size() || ends_item(text[end]);
         }) != std::string::npos;
}

std::optional<int32_t> whole_number(const std::string& value) {
  size_t digits = value[0] == '+' || value[0] == '-' ? 1 : 0;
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

std::vector<double> number_list(const std::string& value, size_t most) {
  std::vector<double> list;
  size_t start = 0;
  while (list.size() < most) {
    list.push_back(std::strtod(value.c_str() + start, nullptr));
    size_t slash = value.find('/', start);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return list;
}
