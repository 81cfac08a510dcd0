/*
 * Creates a folder along with its missing parents, going from the outermost prefix inward and
 * stopping at the first that fails.
 */
#include "output/output_folder.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/platform.h"
#include "output/safe_file.h"

namespace {

// Makes the one folder `path`; true when it is there now.
bool make_one(const std::string& path, int& error_number) {
  error_number = make_directory(path);
  if (error_number == 0) return true;
  struct stat existing;
  if (error_number == EEXIST) {
    if (::stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
      return true;
    }
    // The name is taken by something other than a folder, so EEXIST would mislead.
    error_number = ENOTDIR;
  }
  return false;
}

}  // namespace

std::optional<Error> make_folder(const std::string& path) {
  // For "/a/b" this makes "/a", then "/a/b"; searching from 1 skips the root's slash.
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    std::string folder = path.substr(0, end);
    int error_number = 0;
    if (!folder.empty() && !make_one(folder, error_number)) {
      return Error{Failure::kOutputFailed,
                   "\nThere was an error making the folder " + path + "\n",
                   system_reason(folder, error_number)};
    }
    if (end == std::string::npos) return std::nullopt;
  }
}
