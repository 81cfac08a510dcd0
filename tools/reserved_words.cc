// Asks POV-Ray which words of its own installation it refuses as the name of
// a #declare, and prints them as the sorted list that base/pov_identifier.cc
// holds. Words are tried many to a scene: each parse error names the line of
// one refused word, which is taken out before the scene is parsed again.
#include <cstdio>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "povray.h"
#include "povray_words.h"
#include "sandbox.h"

namespace {

// Scenes parsed at once: povray mostly waits, so they overlap well.
constexpr size_t kGroups = 8;

// The words of `words` that POV-Ray refuses, found through the scene file
// `scene` of `box`; sets `failed` when povray fails without naming a line.
std::vector<std::string> refused_words(const std::string& povray,
                                       const Sandbox& box,
                                       const std::string& scene,
                                       std::vector<std::string> words,
                                       bool& failed) {
  std::vector<std::string> refused;
  for (;;) {
    box.write(scene, declaration_scene(words));
    int line = first_parse_error_line(povray, box.dir(), scene);
    if (line == 0) return refused;
    if (line < 0 || static_cast<size_t>(line) > words.size()) {
      failed = true;
      return refused;
    }
    refused.push_back(words[line - 1]);
    words.erase(words.begin() + (line - 1));
  }
}

// The words as C++ string literals, wrapped within 80 columns.
void print_list(const std::set<std::string>& words) {
  std::string line = "   ";
  for (const std::string& word : words) {
    std::string item = " \"" + word + "\",";
    if (line.size() + item.size() > 80) {
      std::printf("%s\n", line.c_str());
      line = "   ";
    }
    line += item;
  }
  std::printf("%s\n", line.c_str());
}

}  // namespace

int main() {
  std::string povray = find_povray();
  if (povray.empty()) {
    std::fprintf(stderr, "povray is not on the PATH\n");
    return 1;
  }
  std::vector<std::string> words = povray_words(povray);
  std::vector<std::vector<std::string>> groups(kGroups);
  for (size_t k = 0; k < words.size(); ++k) {
    groups[k % kGroups].push_back(words[k]);
  }
  Sandbox box;
  std::vector<std::future<std::vector<std::string>>> running;
  std::vector<char> failed(kGroups, 0);
  for (size_t g = 0; g < kGroups; ++g) {
    running.push_back(std::async(std::launch::async, [&, g] {
      bool group_failed = false;
      auto refused =
          refused_words(povray, box, "words" + std::to_string(g) + ".pov",
                        groups[g], group_failed);
      failed[g] = group_failed;
      return refused;
    }));
  }
  std::set<std::string> refused;
  for (auto& group : running) {
    for (std::string& word : group.get()) refused.insert(word);
  }
  for (char f : failed) {
    if (f) {
      std::fprintf(stderr, "povray failed without naming a line\n");
      return 1;
    }
  }
  std::fprintf(stderr, "%zu words gathered, %zu refused\n", words.size(),
               refused.size());
  print_list(refused);
  return 0;
}
