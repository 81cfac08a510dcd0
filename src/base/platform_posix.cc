/*
 * Carries out the platform functions with direct POSIX calls, turning failures of the file changes
 * into returned errno values.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/platform.h"

extern char** environ;

PathSyntax native_path_syntax() {
  return PathSyntax::kPosix;
}

int open_to_write(const std::string& path, bool append) {
  // Without O_CREAT, a missing file fails with ENOENT.
  return ::open(path.c_str(),
                O_WRONLY | O_CLOEXEC | (append ? O_APPEND : O_TRUNC));
}

unsigned creation_permissions() {
  // umask() can only be read by setting it, so it is put back at once; 022 gives 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int set_permissions(int fd, unsigned mode) {
  return ::fchmod(fd, static_cast<mode_t>(mode)) == 0 ? 0 : errno;
}

int rename_over(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int make_directory(const std::string& path) {
  return ::mkdir(path.c_str(), 0777) == 0 ? 0 : errno;
}

bool run_and_wait(const std::vector<std::string>& command) {
  if (command.empty()) return false;
  // argv needs writable strings; this copy owns them until the spawn.
  std::vector<std::string> words = command;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) !=
      0) {
    return false;
  }
  int status;
  // A signal may interrupt the wait; the exit status does not affect the result.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}
