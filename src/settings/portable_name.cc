#include "settings/portable_name.h"

#include <cstdint>
#include <cstring>

namespace {

// Characters that Windows refuses in a name, and the control characters.
bool forbidden(unsigned char c) {
  return c < 0x20 || c == 0x7f || std::strchr("<>:\"/\\|?*", c) != nullptr;
}

// The length of the well-formed UTF-8 character at `k`, 0 where none
// starts: macOS takes no other bytes in a name, and names read from DOS
// files may hold any.
size_t character_length(const std::string& text, size_t k) {
  const unsigned char lead = text[k];
  if (lead < 0x80) return 1;
  if (lead < 0xc0 || lead >= 0xf8) return 0;
  const size_t n = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  if (k + n > text.size()) return 0;
  uint32_t code = lead & (0x7f >> n);
  for (size_t j = 1; j < n; ++j) {
    const unsigned char c = text[k + j];
    if ((c & 0xc0) != 0x80) return 0;
    code = code << 6 | (c & 0x3f);
  }
  static const uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return code < kLeast[n] || code > 0x10ffff || surrogate ? 0 : n;
}

std::string upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Windows opens a device for these names, whatever extension follows.
bool device_name(std::string base) {
  while (!base.empty() && base.back() == ' ') base.pop_back();
  base = upper(base);
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (base == device) return true;
  }
  if (base.size() < 4) return false;
  const std::string port = base.substr(0, 3);
  if (port != "COM" && port != "LPT") return false;
  const std::string number = base.substr(3);
  // The digits, and the superscripts 1, 2 and 3 in UTF-8.
  return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') ||
         number == "\xc2\xb9" || number == "\xc2\xb2" || number == "\xc2\xb3";
}

// Cut to the longest stem, not inside a UTF-8 character.
std::string cut(std::string stem) {
  if (stem.size() <= kLongestFileStem) return stem;
  size_t end = kLongestFileStem;
  while (end > 0 && (static_cast<unsigned char>(stem[end]) & 0xc0) == 0x80) {
    --end;
  }
  return stem.substr(0, end);
}

}  // namespace

std::string portable_file_stem(const std::string& name) {
  std::string stem;
  for (size_t k = 0; k < name.size();) {
    size_t n = character_length(name, k);
    if (n == 0 || (n == 1 && forbidden(name[k]))) {
      stem += '_';
      ++k;
    } else {
      stem.append(name, k, n);
      k += n;
    }
  }
  size_t dot = stem.find('.');
  if (device_name(stem.substr(0, dot))) {
    stem.insert(dot == std::string::npos ? stem.size() : dot, "_");
  }
  stem = cut(stem);
  if (stem.empty()) return "_";
  if (stem[0] == '.') stem[0] = '_';
  for (size_t k = stem.size(); k-- > 0 && (stem[k] == '.' || stem[k] == ' ');) {
    stem[k] = '_';
  }
  return stem;
}
