#include "base/text_file.h"

#include <cstdio>
#include <map>
#include <memory>

std::optional<std::string> read_dos_text(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    bytes.append(buffer, n);
  }
  if (std::ferror(file.get())) return std::nullopt;
  return from_dos_text(bytes);
}

FileReader remembering_reader(FileReader read) {
  auto known =
      std::make_shared<std::map<std::string, std::optional<std::string>>>();
  return [read = std::move(read), known](const std::string& path) {
    auto found = known->find(path);
    if (found == known->end()) found = known->emplace(path, read(path)).first;
    return found->second;
  };
}

std::string from_dos_text(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    if (c == '\x1a') break;
    if (c != '\r') text.push_back(c);
  }
  return text;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size() - 1;
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}
