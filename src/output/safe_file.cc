/*
 * Splits a write into staging and commit. The constructor picks one of two routes: a filled
 * temporary file, held in temp_, or an open descriptor, held in fd_. commit() finishes whichever
 * route was taken, and the destructor cleans up what is left of it. A StagedFile is committed at
 * most once.
 */
#include "output/safe_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/platform.h"

namespace {

bool write_all(int fd, const std::string& content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    // A signal that arrives before any byte is written is no failure, so the same bytes are tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // write() may take fewer bytes than asked, so the rest follows in the next round.
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

StagedFile::StagedFile(const std::string& path, const std::string& content,
                       WriteMode mode)
    : path_(path), content_(content) {
  struct stat existing;
  bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) {
    errno_ = EISDIR;
    return;
  }
  bool regular = !exists || S_ISREG(existing.st_mode);
  // A device or pipe must be written in place even when replacing, since a rename would put a
  // regular file where it stood.
  if (exists && (mode == WriteMode::kAppend || !regular)) {
    // Opened now, so that a file that cannot be written fails here.
    fd_ = open_to_write(path, mode == WriteMode::kAppend);
    if (fd_ < 0) {
      errno_ = errno;
      return;
    }
    // Only a regular file has a length to go back to.
    cut_back_ = regular;
    size_ = existing.st_size;
    staged_ = WriteResult::kWritten;
    return;
  }
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    errno_ = errno;
    return;
  }
  // mkstemp() makes a file only its owner can use, so the target's mode, or that of a new file, is
  // set before the rename.
  unsigned permissions =
      exists ? (existing.st_mode & 07777) : creation_permissions();
  bool ok = write_all(fd, content);
  if (!ok) errno_ = errno;
  if (int error = ok ? set_permissions(fd, permissions) : 0) {
    ok = false;
    errno_ = error;
  }
  // An error may surface only at close; one noted earlier keeps its own errno.
  if (::close(fd) != 0 && ok) {
    ok = false;
    errno_ = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    staged_ = WriteResult::kWriteFailed;
    return;
  }
  temp_ = temp;
  staged_ = WriteResult::kWritten;
}

StagedFile::~StagedFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

WriteResult StagedFile::commit() {
  if (staged_ != WriteResult::kWritten) return staged_;
  if (fd_ >= 0) {
    bool ok = write_all(fd_, content_);
    if (!ok) errno_ = errno;
    if (!ok && cut_back_ && ::ftruncate(fd_, size_) != 0) {
      // Nothing more can be done; the failure is reported all the same.
    }
    if (::close(fd_) != 0 && ok) {
      ok = false;
      errno_ = errno;
    }
    // Keeps the destructor from closing the descriptor a second time.
    fd_ = -1;
    return ok ? WriteResult::kWritten : WriteResult::kWriteFailed;
  }
  if (int error = rename_over(temp_, path_)) {
    errno_ = error;
    return WriteResult::kWriteFailed;  // the destructor removes the temp
  }
  // The temporary name is gone after the rename, so the destructor has nothing to remove.
  temp_.clear();
  return WriteResult::kWritten;
}

WriteResult replace_file(const std::string& path, const std::string& content) {
  return StagedFile(path, content, WriteMode::kReplace).commit();
}

WriteResult append_file(const std::string& path, const std::string& content) {
  return StagedFile(path, content, WriteMode::kAppend).commit();
}

std::string system_reason(const std::string& path, int error_number) {
  if (error_number == 0) return "";
  return path + ": " + std::strerror(error_number) + "\n";
}

std::optional<Error> with_reason(std::optional<Error> error,
                                 const StagedFile& file) {
  if (error) error->detail = system_reason(file.path(), file.error_number());
  return error;
}
