// The few things the operating system does differently, each behind one
// free function: platform_posix.cc and platform_windows.cc define them, and
// the build takes the one of the system it builds for.
#ifndef VINTAREX_BASE_PLATFORM_H_
#define VINTAREX_BASE_PLATFORM_H_

#include <string>
#include <vector>

/// How a system writes paths: POSIX with '/' alone; Windows with '\' or '/'
/// between folders and drive letters in front ("C:\FRACTINT"), as DOS did.
enum class PathSyntax { kPosix, kWindows };

/// The syntax of the paths of the system the program runs on.
PathSyntax native_path_syntax();

/// Opens the existing file at `path` for writing, not inherited by programs
/// started later, in binary: at its end when `append`, else emptied. The
/// descriptor, or -1 with errno set.
int open_to_write(const std::string& path, bool append);

/// The permissions a plain creation of a file gives it (0666 less the
/// umask); 0 where files have none.
unsigned creation_permissions();

/// Gives the file open as `fd` the permissions `mode`: 0, or an errno
/// value. Nothing to do where files have none.
int set_permissions(int fd, unsigned mode);

/// Renames the file `from` to `to`, replacing the file at `to` in one step:
/// 0, or an errno value.
int rename_over(const std::string& from, const std::string& to);

/// Makes the one folder `path`: 0, or an errno value (EEXIST when anything
/// is there).
int make_directory(const std::string& path);

/// Starts `command` (the program, found on the PATH, then its arguments)
/// with this program's standard streams, without a shell, and waits for
/// it; false when it cannot be started.
bool run_and_wait(const std::vector<std::string>& command);

#endif  // VINTAREX_BASE_PLATFORM_H_
