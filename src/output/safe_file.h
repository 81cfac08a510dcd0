// Writing an output file so that a failed run never leaves it half written.
#ifndef VINTAREX_OUTPUT_SAFE_FILE_H_
#define VINTAREX_OUTPUT_SAFE_FILE_H_

#include <sys/types.h>

#include <optional>
#include <string>

#include "base/error.h"

/// Outcome of writing a file.
enum class WriteResult { kWritten, kOpenFailed, kWriteFailed };

/// How new content goes into a file.
enum class WriteMode { kReplace, kAppend };

/// A write prepared in two steps, so that several files can be written
/// together: construction does everything that can fail before the file is
/// changed, and commit() changes it. New content for a regular file is
/// written in full to a temporary file in the same directory, which commit()
/// renames over it; content appended to an existing file, or written to a
/// device or a pipe, is written by commit() to the file opened here. A
/// directory cannot be written. A write that is not committed leaves the
/// file as it was.
class StagedFile {
 public:
  StagedFile(const std::string& path, const std::string& content,
             WriteMode mode);
  /// Removes the temporary file, or closes the file, unless committed.
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  /// kWritten when the write is ready to be committed.
  WriteResult staged() const { return staged_; }

  /// What the system said of the step that failed (an errno value); 0
  /// when nothing failed.
  int error_number() const { return errno_; }

  /// The path being written.
  const std::string& path() const { return path_; }

  /// Changes the file; a failure leaves it as it was (an append that fails
  /// is cut back to the bytes the file held).
  WriteResult commit();

 private:
  std::string path_;
  std::string content_;
  std::string temp_;       // the temporary file to rename; empty: none
  int fd_ = -1;            // the file to write into; -1: none
  bool cut_back_ = false;  // a failed append is cut back to `size_`
  off_t size_ = 0;
  WriteResult staged_ = WriteResult::kOpenFailed;
  int errno_ = 0;
};

/// Replaces the file at `path` with `content` through a StagedFile.
WriteResult replace_file(const std::string& path, const std::string& content);

/// Appends `content` to the file at `path`, creating it when missing,
/// through a StagedFile.
WriteResult append_file(const std::string& path, const std::string& content);

/// The line that says why the file at `path` could not be written, as the
/// system put it in `error_number`: "PATH: REASON\n"; empty for 0.
std::string system_reason(const std::string& path, int error_number);

/// `error`, if any, with the system's reason for the failed write of `file`
/// as its detail.
std::optional<Error> with_reason(std::optional<Error> error,
                                 const StagedFile& file);

#endif  // VINTAREX_OUTPUT_SAFE_FILE_H_
