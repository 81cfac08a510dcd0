// The sandbox's calls of the system on Windows.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/windows_command_line.h"
#include "sandbox.h"

namespace fs = std::filesystem;

std::string make_temp_folder() {
  std::random_device seed;
  std::mt19937 pick(seed());
  for (;;) {
    fs::path folder = fs::temp_directory_path() /
                      ("vintarex." + std::to_string(pick() % 1000000000));
    std::error_code error;
    if (fs::create_directory(folder, error)) return folder.string();
    if (error) return folder.string();  // the tests that use it fail
  }
}

namespace {

// A file the started program inherits as a standard stream.
HANDLE inherited(const std::string& path, bool write) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileA(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     write ? CREATE_ALWAYS : OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int run_process(const std::string& dir, std::vector<std::string> args,
                std::vector<std::string> env, const std::string& out_path,
                const std::string& err_path) {
  // A hang fails the test instead of the whole suite; the tools that render
  // whole corpora may allow more time.
  unsigned long seconds = 60;
  if (const char* limit = std::getenv("VINTAREX_PROCESS_SECONDS")) {
    seconds = std::strtoul(limit, nullptr, 10);
  }
  std::string command_line = windows_command_line(args);
  std::string block;
  for (const std::string& entry : env) block += entry + '\0';
  block += '\0';
  HANDLE in = inherited("NUL", false);
  HANDLE out = inherited(out_path, true);
  HANDLE err = err_path == out_path ? out : inherited(err_path, true);
  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = in;
  start.hStdOutput = out;
  start.hStdError = err;
  PROCESS_INFORMATION process{};
  bool opened = in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE &&
                err != INVALID_HANDLE_VALUE;
  bool started = false;
  DWORD why = opened ? 0 : GetLastError();
  // Wine now and then fails to start a program under load with an internal
  // error, and starts it when asked again.
  for (int tries = 0; opened && !started && tries < 5; ++tries) {
    if (tries > 0) Sleep(100);
    started =
        CreateProcessA(args[0].c_str(), command_line.data(), nullptr, nullptr,
                       TRUE, 0, block.data(), dir.c_str(), &start, &process);
    why = started ? 0 : GetLastError();
    if (why != ERROR_INTERNAL_ERROR) break;
  }
  for (HANDLE h : {in, out, err == out ? INVALID_HANDLE_VALUE : err}) {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  if (!started) {
    // As a failed exec on POSIX systems, with the reason where the test
    // shows it.
    std::ofstream(err_path, std::ios::app)
        << "cannot start " << args[0] << ": error " << why << "\n";
    return 127;
  }
  CloseHandle(process.hThread);
  DWORD status = 0;
  if (WaitForSingleObject(process.hProcess, seconds * 1000) != WAIT_OBJECT_0) {
    // As the alarm ends it on POSIX systems: 128 + SIGALRM.
    TerminateProcess(process.hProcess, 128 + 14);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}

std::vector<std::string> current_environment() {
  std::vector<std::string> env;
  char* block = GetEnvironmentStringsA();
  if (block == nullptr) return env;
  for (const char* p = block; *p != '\0'; p += env.back().size() + 1) {
    env.push_back(p);
  }
  FreeEnvironmentStringsA(block);
  return env;
}

std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ';')) {
    for (const char* suffix : {".exe", ""}) {
      fs::path candidate = fs::path(dir.empty() ? "." : dir) / (name + suffix);
      std::error_code error;
      if (fs::is_regular_file(candidate, error)) return candidate.string();
    }
  }
  return "";
}

std::string stream_text(const std::string& bytes) {
  std::string text;
  for (size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] != '\r' || k + 1 == bytes.size() || bytes[k + 1] != '\n') {
      text.push_back(bytes[k]);
    }
  }
  return text;
}

std::string as_the_system_says(std::string text) {
  const std::pair<const char*, const char*> kWords[] = {
      {"Not a directory", "No such file or directory"},
      {"Is a directory", "Permission denied"},
  };
  for (const auto& [posix, windows] : kWords) {
    for (size_t at = text.find(posix); at != std::string::npos;
         at = text.find(posix, at)) {
      text.replace(at, std::strlen(posix), windows);
    }
  }
  return text;
}

bool math_as_glibc() {
  return false;
}
