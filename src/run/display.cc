#include "run/display.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

#include "base/platform.h"

namespace {

// Starts the pager with the path as its own argument and waits for it;
// false when it cannot be started.
bool run_pager(const std::string& path) {
  const char* pager = std::getenv("PAGER");
  std::istringstream words(pager != nullptr && *pager != '\0' ? pager : "more");
  std::vector<std::string> command;
  for (std::string word; words >> word;) command.push_back(word);
  if (command.empty()) return false;
  command.push_back(path);
  return run_and_wait(command);
}

void copy_file(const std::string& path, std::FILE* out) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    std::fwrite(buffer, 1, n, out);
  }
}

}  // namespace

void type_include_file(const std::string& path, std::FILE* out) {
  // Puts out what is buffered before the pager writes to the same terminal by itself.
  std::fflush(out);
  if (isatty(fileno(out)) && run_pager(path)) return;
  copy_file(path, out);
  std::fflush(out);
}
