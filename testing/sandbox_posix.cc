// The sandbox's calls of the system on POSIX systems.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "sandbox.h"

extern char** environ;

std::string make_temp_folder() {
  // mkdtemp overwrites the six X's in place, so it needs a writable string.
  std::string pattern =
      (std::filesystem::temp_directory_path() / "vintarex.XXXXXX").string();
  return mkdtemp(pattern.data());
}

int run_process(const std::string& dir, std::vector<std::string> args,
                std::vector<std::string> env, const std::string& out_path,
                const std::string& err_path) {
  // These pointers refer to the characters of the by-value strings, which must stay unchanged
  // until execve; both arrays need the closing null.
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // A hang fails the test instead of the whole suite; the tools that render
  // whole corpora may allow more time.
  unsigned seconds = 60;
  if (const char* limit = std::getenv("VINTAREX_PROCESS_SECONDS")) {
    // A value of 0, or one that is no number, gives 0, and alarm(0) sets no limit.
    seconds = static_cast<unsigned>(std::strtoul(limit, nullptr, 10));
  }
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // One shared descriptor means one file offset, so output and errors follow each other instead
    // of overwriting.
    int err = err_path == out_path
                  ? out
                  : open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent by
    // fork.
    if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // The pending alarm survives execve, so a hung program that leaves SIGALRM at its default is
    // killed and reported as 128 + 14 = 142.
    alarm(seconds);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> current_environment() {
  std::vector<std::string> env;
  for (char** p = environ; *p != nullptr; ++p) env.push_back(*p);
  return env;
}

std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty entry, as in "/bin::/usr/bin", stands for the current directory.
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

std::string stream_text(const std::string& bytes) {
  return bytes;
}

std::string as_the_system_says(std::string text) {
  return text;
}

bool math_as_glibc() {
  return true;
}
