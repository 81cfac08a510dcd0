#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>

#include <cerrno>

#include "base/platform.h"
#include "base/windows_command_line.h"

namespace {

// The errno value closest to what Windows said of a failed call.
int errno_of(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    default:
      return EIO;
  }
}

}  // namespace

PathSyntax native_path_syntax() {
  return PathSyntax::kWindows;
}

int open_to_write(const std::string& path, bool append) {
  return ::_open(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT |
                                   (append ? _O_APPEND : _O_TRUNC));
}

// Windows' files have a read-only flag, no permission bits.
unsigned creation_permissions() {
  return 0;
}

int set_permissions(int, unsigned) {
  return 0;
}

// The C runtime's rename() refuses a destination that exists.
int rename_over(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return 0;
  }
  return errno_of(GetLastError());
}

int make_directory(const std::string& path) {
  return ::_mkdir(path.c_str()) == 0 ? 0 : errno;
}

// _spawnvp, unlike CreateProcess, finds `more` as more.com on the PATH; it
// joins the arguments with spaces as they are, so each is quoted first.
bool run_and_wait(const std::vector<std::string>& command) {
  if (command.empty()) return false;
  std::vector<std::string> words;
  for (const std::string& word : command) {
    words.push_back(windows_argument(word));
  }
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  argv.push_back(nullptr);
  return ::_spawnvp(_P_WAIT, command[0].c_str(), argv.data()) != -1;
}
