#include "povray_words.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "sandbox.h"

namespace fs = std::filesystem;

namespace {

bool is_word_start(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool is_word_char(char c) {
  return is_word_start(c) || (c >= '0' && c <= '9');
}

// Adds the words of `bytes`, text or not, to `words`; with `suffixes`, also
// every tail of each word that begins like a word. A linker stores a string
// that ends another only once, inside the longer one ("cosh" in "acosh"), so
// in a program the tails are words too.
void add_words(const std::string& bytes, bool suffixes,
               std::set<std::string>& words) {
  size_t k = 0;
  while (k < bytes.size()) {
    if (!is_word_char(bytes[k])) {
      ++k;
      continue;
    }
    size_t start = k;
    while (k < bytes.size() && is_word_char(bytes[k])) ++k;
    for (size_t s = start; s < k && (s == start || suffixes); ++s) {
      if (is_word_start(bytes[s]) && k - s <= kLongestPovIdentifier) {
        words.insert(bytes.substr(s, k - s));
      }
    }
  }
}

// The share directories of the installation that holds `povray`:
// PREFIX/share/povray-* for the program PREFIX/bin/povray.
std::vector<fs::path> share_directories(const std::string& povray) {
  std::vector<fs::path> dirs;
  std::error_code error;
  fs::path share =
      fs::canonical(povray, error).parent_path().parent_path() / "share";
  for (const auto& entry : fs::directory_iterator(share, error)) {
    if (entry.path().filename().string().rfind("povray", 0) == 0) {
      dirs.push_back(entry.path());
    }
  }
  return dirs;
}

}  // namespace

std::vector<std::string> povray_words(const std::string& povray) {
  std::set<std::string> words;
  add_words(read_file(povray), true, words);
  for (const fs::path& dir : share_directories(povray)) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(dir, error)) {
      if (entry.is_regular_file()) {
        add_words(read_file(entry.path().string()), false, words);
      }
    }
  }
  return std::vector<std::string>(words.begin(), words.end());
}

std::string declaration_scene(const std::vector<std::string>& words) {
  std::string scene;
  for (const std::string& word : words) {
    scene += "#declare " + word + " = 1;\n";
  }
  return scene;
}

int first_parse_error_line(const std::string& povray, const std::string& dir,
                           const std::string& scene) {
  std::string log_path = dir + "/" + scene + ".log";
  int status = run_process(
      dir,
      {povray, "-D", "-GS", "-GR", "-GD", "-F", "+W1", "+H1", "+I" + scene},
      current_environment(), log_path, log_path);
  if (status == 0) return 0;
  // "File 'scene.pov' line 12: Parse Error: ..."
  std::string log = read_file(log_path);
  size_t error = log.find(": Parse Error");
  if (error == std::string::npos) return -1;
  size_t line = log.rfind(" line ", error);
  if (line == std::string::npos) return -1;
  return std::atoi(log.c_str() + line + 6);
}
