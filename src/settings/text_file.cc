/*
 * Reads a text file the DOS way, without carriage returns and up to the first 0x1A byte, and cuts
 * text into lines that keep their line feed.
 */
#include "settings/text_file.h"

#include <cstdio>
#include <memory>

std::optional<std::string> read_dos_text(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::string text;
  char buffer[4096];
  bool ended = false;
  size_t n;
  while (!ended && (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    for (size_t k = 0; k < n; ++k) {
      if (buffer[k] == '\x1a') {
        ended = true;
        break;
      }
      if (buffer[k] != '\r') text.push_back(buffer[k]);
    }
  }
  if (!ended && std::ferror(file.get())) return std::nullopt;
  return text;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line feed runs to the end: for "ab", end is 1, both characters are
    // taken and start becomes 2, which ends the loop.
    if (end == std::string::npos) end = text.size() - 1;
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}
