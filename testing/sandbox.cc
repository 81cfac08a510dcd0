#include "sandbox.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

std::vector<std::string> environment_with(
    const std::map<std::string, std::string>& overrides) {
  std::map<std::string, std::string> env;
  for (char** p = environ; *p != nullptr; ++p) {
    std::string entry(*p);
    size_t eq = entry.find('=');
    if (eq != std::string::npos)
      env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  env.erase("PAGER");
  env.erase("FRACTDIR");
  env["SOURCE_DATE_EPOCH"] = kFixedEpoch;
  for (const auto& [key, value] : overrides) env[key] = value;
  std::vector<std::string> result;
  for (const auto& [key, value] : env) result.push_back(key + "=" + value);
  return result;
}

}  // namespace

Sandbox::Sandbox() {
  std::string pattern =
      (fs::temp_directory_path() / "vintarex.XXXXXX").string();
  root_ = mkdtemp(pattern.data());
  dir_ = root_ + "/work";
  fs::create_directory(dir_);
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void Sandbox::write(const std::string& name, const std::string& content) const {
  fs::path path = fs::path(dir_) / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

std::string Sandbox::read(const std::string& name) const {
  return read_file((fs::path(dir_) / name).string());
}

bool Sandbox::exists(const std::string& name) const {
  return fs::exists(fs::path(dir_) / name);
}

std::vector<std::string> Sandbox::files() const {
  std::vector<std::string> names;
  for (const auto& item : fs::recursive_directory_iterator(dir_)) {
    if (!item.is_directory()) {
      names.push_back(fs::relative(item.path(), dir_).string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

int run_process(const std::string& dir, std::vector<std::string> args,
                std::vector<std::string> env, const std::string& out_path,
                const std::string& err_path) {
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // A hang fails the test instead of the whole suite; the tools that render
  // whole corpora may allow more time.
  unsigned seconds = 60;
  if (const char* limit = std::getenv("VINTAREX_PROCESS_SECONDS")) {
    seconds = static_cast<unsigned>(std::strtoul(limit, nullptr, 10));
  }
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = err_path == out_path
                  ? out
                  : open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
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

RunResult Sandbox::run(const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env) const {
  std::string out_path = root_ + "/stdout", err_path = root_ + "/stderr";
  std::vector<std::string> arg_strings = {VINTAREX_BINARY};
  arg_strings.insert(arg_strings.end(), args.begin(), args.end());
  RunResult result;
  result.status =
      run_process(dir_, arg_strings, environment_with(env), out_path, err_path);
  result.out = read_file(out_path);
  result.err = read_file(err_path);
  return result;
}

std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

std::string source_path(const std::string& path) {
  return std::string(VINTAREX_SOURCE_DIR) + "/" + path;
}

std::string read_source_file(const std::string& path) {
  return read_file(source_path(path));
}
