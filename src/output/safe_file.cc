#include "output/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

bool write_all(int fd, const std::string& content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// What a plain creation of the file would give: 0666 less the umask.
mode_t creation_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

WriteResult write_directly(const std::string& path,
                           const std::string& content) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return WriteResult::kOpenFailed;
  bool ok = write_all(fd, content);
  if (::close(fd) != 0) ok = false;
  return ok ? WriteResult::kWritten : WriteResult::kWriteFailed;
}

}  // namespace

WriteResult replace_file(const std::string& path, const std::string& content) {
  struct stat existing;
  bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    return write_directly(path, content);
  }
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return WriteResult::kOpenFailed;
  mode_t mode = exists ? (existing.st_mode & 07777) : creation_mode();
  bool ok = write_all(fd, content) && ::fchmod(fd, mode) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), path.c_str()) == 0) {
    return WriteResult::kWritten;
  }
  ::unlink(temp.c_str());
  return WriteResult::kWriteFailed;
}

WriteResult append_file(const std::string& path, const std::string& content) {
  int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return WriteResult::kOpenFailed;
  struct stat before;
  bool regular = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
  bool ok = write_all(fd, content);
  if (!ok && regular) {
    if (::ftruncate(fd, before.st_size) != 0) {
      // Nothing more can be done; the failure is reported all the same.
    }
  }
  if (::close(fd) != 0) ok = false;
  return ok ? WriteResult::kWritten : WriteResult::kWriteFailed;
}
