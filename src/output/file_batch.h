// Files a run writes together or not at all: each is added with its
// content, then the batch is written in one step.
#ifndef VINTAREX_OUTPUT_FILE_BATCH_H_
#define VINTAREX_OUTPUT_FILE_BATCH_H_

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "output/safe_file.h"

/// What a file of a run is, as the error of a failed write names it.
enum class OutputKind { kIncludeFile, kPicture, kVintarexInc, kContactSheet };

/// One file of a batch.
struct BatchFile {
  OutputKind kind = OutputKind::kIncludeFile;
  std::string path;
  std::string content;
  WriteMode mode = WriteMode::kReplace;
};

/// Files to write together, in the order they were added.
struct FileBatch {
  std::vector<BatchFile> files;
};

/// Adds the file `kind` at `path` to `batch`, to be replaced by `content`
/// or to have it appended.
void add_file(FileBatch& batch, OutputKind kind, const std::string& path,
              std::string content, WriteMode mode = WriteMode::kReplace);

/// Writes the files of `batch`: every one is staged, in order, before any is
/// changed, so that a missing folder, a permission or a full disk found for
/// any of them leaves them all as they were; then each is committed in
/// order. The error of the first that fails, with the system's reason as
/// its detail; nothing when all are written. A commit that fails (a rename
/// refused, an append that runs out of space) leaves the files committed
/// before it written.
std::optional<Error> write_batch(const FileBatch& batch);

#endif  // VINTAREX_OUTPUT_FILE_BATCH_H_
