/*
 * Holds the files of a run in memory, then writes them in two passes over one list: the first
 * stages them all, and the second starts committing only once every staging has succeeded. The
 * result of either step takes the same path, which turns a failure into an error naming the file's
 * kind and path.
 */
#include "output/file_batch.h"

#include <deque>
#include <utility>

namespace {

// The file as the messages name it.
std::string named(OutputKind kind, const std::string& path) {
  switch (kind) {
    case OutputKind::kIncludeFile:
      return "the include file " + path;
    case OutputKind::kPicture:
      return "the picture " + path;
    case OutputKind::kVintarexInc:
      return "the vintarex.inc";  // always in pp, under its one name
    case OutputKind::kContactSheet:
      return "the contact sheet " + path;
  }
  return path;
}

std::optional<Error> write_error(OutputKind kind, const std::string& path,
                                 WriteResult result) {
  if (result == WriteResult::kOpenFailed) {
    return Error{
        Failure::kOutputFailed,
        "\nThere was an error opening " + named(kind, path) + " for output\n"};
  }
  if (result == WriteResult::kWriteFailed) {
    return Error{Failure::kOutputFailed,
                 "\nThere was an error writing " + named(kind, path) + "\n"};
  }
  return std::nullopt;
}

std::optional<Error> failure(const BatchFile& file, const StagedFile& staged,
                             WriteResult result) {
  // Called after successes too: write_error() then gives nullopt, and both loops of write_batch()
  // go on only because that comes back empty.
  return with_reason(write_error(file.kind, file.path, result), staged);
}

}  // namespace

void add_file(FileBatch& batch, OutputKind kind, const std::string& path,
              std::string content, WriteMode mode) {
  batch.files.push_back(BatchFile{kind, path, std::move(content), mode});
}

std::optional<Error> write_batch(const FileBatch& batch) {
  // A deque keeps the staged files in place as more are added.
  std::deque<StagedFile> staged;
  for (const BatchFile& file : batch.files) {
    staged.emplace_back(file.path, file.content, file.mode);
    if (auto error = failure(file, staged.back(), staged.back().staged())) {
      return error;  // the staged files are dropped, nothing changed
    }
  }
  // Nothing returned early, so staged[k] belongs to batch.files[k]. An empty batch passes through
  // both loops and counts as written.
  for (size_t k = 0; k < staged.size(); ++k) {
    if (auto error = failure(batch.files[k], staged[k], staged[k].commit())) {
      return error;
    }
  }
  return std::nullopt;
}
