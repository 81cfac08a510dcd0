#include "base/text_file.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

std::string lower(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// The names in the folder `directory` ("" for the working one) that equal
// `name` without regard to letter case, in name order.
std::vector<std::string> names_like(const std::string& directory,
                                    const std::string& name) {
  // closedir runs on every return, but not for a null pointer, so a folder that cannot be opened
  // yields no names.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(
      opendir(directory.empty() ? "." : directory.c_str()), closedir);
  std::vector<std::string> names;
  if (!dir) return names;
  const std::string wanted = lower(name);
  while (dirent* entry = readdir(dir.get())) {
    if (lower(entry->d_name) == wanted) names.push_back(entry->d_name);
  }
  // readdir promises no order; sorting makes the choice between "FIRE.MAP" and "Fire.map"
  // repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// The system's words for `error_number`: the program sets no locale, so they
// are the C locale's, whatever the user's.
Unreadable reason_of(int error_number) {
  if (error_number == 0) return {"the file cannot be read"};
  return {std::strerror(error_number)};
}

}  // namespace

ReadText read_dos_file(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return reason_of(errno);
  std::string bytes;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    bytes.append(buffer, n);
  }
  // A folder opens on some systems and fails only when read.
  if (std::ferror(file.get())) return reason_of(errno);
  return from_dos_text(bytes);
}

std::optional<std::string> read_dos_text(const std::string& path) {
  ReadText read = read_dos_file(path);
  if (!read.ok()) return std::nullopt;
  return std::move(read.value());
}

std::optional<std::string> read_named_file(const std::string& path) {
  if (std::optional<std::string> text = read_dos_text(path)) return text;
  size_t cut = path.find_last_of('/');
  std::string directory =
      cut == std::string::npos ? "" : path.substr(0, cut + 1);
  std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  for (const std::string& other : names_like(directory, name)) {
    // This spelling has already failed above.
    if (other == name) continue;
    if (std::optional<std::string> text = read_dos_text(directory + other)) {
      return text;
    }
  }
  return std::nullopt;
}

FileReader remembering_reader(FileReader read) {
  // Entries converted at once on many threads share the reader: a path is
  // read by one of them, while the others wait for it.
  struct Known {
    std::mutex mutex;
    std::map<std::string, std::optional<std::string>> files;
  };
  auto known = std::make_shared<Known>();
  return [read = std::move(read), known](const std::string& path) {
    std::lock_guard<std::mutex> lock(known->mutex);
    auto found = known->files.find(path);
    if (found == known->files.end()) {
      found = known->files.emplace(path, read(path)).first;
    }
    return found->second;
  };
}

std::string from_dos_text(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    // Ctrl-Z marks the end of a DOS text; whatever follows it is dropped.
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
    // A last line without a newline ends at the final character: "a\nb" gives "a\n" and "b".
    if (end == std::string::npos) end = text.size() - 1;
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}
