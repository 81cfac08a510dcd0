// Writing an output file so that a failed run never leaves it half written.
#ifndef VINTAREX_OUTPUT_SAFE_FILE_H_
#define VINTAREX_OUTPUT_SAFE_FILE_H_

#include <string>

/// Outcome of writing a file.
enum class WriteResult { kWritten, kOpenFailed, kWriteFailed };

/// Replaces the file at `path` with `content` through a temporary file in
/// the same directory that is renamed over it once complete. A path that
/// exists and is not a regular file (a device, a pipe) is written directly.
WriteResult replace_file(const std::string& path, const std::string& content);

/// Appends `content` to the file at `path`, creating it when missing; on a
/// failure the file is cut back to the bytes it held before.
WriteResult append_file(const std::string& path, const std::string& content);

#endif  // VINTAREX_OUTPUT_SAFE_FILE_H_
