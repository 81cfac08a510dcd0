/*
 * Writes batches to real files in a Sandbox and checks both the contents left behind and the exact
 * error. The failure tests share one table of messages for each output kind. One failure is
 * provoked at staging, by a folder standing at the file's path, the other at commit, by a device
 * that accepts no data.
 */
#include "output/file_batch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "sandbox.h"

TEST(FileBatch, ReplacesAndAppendsEveryFile) {
  Sandbox box;
  // Longer than its replacement, so a tail of old text would show if the file were overwritten
  // without being cut short.
  box.write("a.inc", "an older, longer text that must go away\n");
  box.write("b.inc", "old b\n");
  FileBatch batch;
  add_file(batch, OutputKind::kIncludeFile, box.dir() + "/a.inc", "new a\n");
  add_file(batch, OutputKind::kIncludeFile, box.dir() + "/b.inc", "more b\n",
           WriteMode::kAppend);
  add_file(batch, OutputKind::kVintarexInc, box.dir() + "/vintarex.inc",
           "new\n");
  // The result is an optional error, so false means that every file was written.
  EXPECT_FALSE(write_batch(batch));
  EXPECT_EQ(box.read("a.inc"), "new a\n");
  EXPECT_EQ(box.read("b.inc"), "old b\nmore b\n");
  EXPECT_EQ(box.read("vintarex.inc"), "new\n");
  // The full listing shows that a file which did not exist was created and that staging left
  // nothing extra behind.
  EXPECT_EQ(box.files(),
            (std::vector<std::string>{"a.inc", "b.inc", "vintarex.inc"}));
}

namespace {

// How each kind of file is named when it cannot be written; "PATH" stands
// for its path.
struct Kind {
  OutputKind kind;
  const char* opening;
  const char* writing;
} const kKinds[] = {
    {OutputKind::kIncludeFile,
     "\nThere was an error opening the include file PATH for output\n",
     "\nThere was an error writing the include file PATH\n"},
    {OutputKind::kPicture,
     "\nThere was an error opening the picture PATH for output\n",
     "\nThere was an error writing the picture PATH\n"},
    {OutputKind::kVintarexInc,
     "\nThere was an error opening the vintarex.inc for output\n",
     "\nThere was an error writing the vintarex.inc\n"},
    {OutputKind::kContactSheet,
     "\nThere was an error opening the contact sheet PATH for output\n",
     "\nThere was an error writing the contact sheet PATH\n"},
};

std::string with_path(std::string message, const std::string& path) {
  // The message for vintarex.inc holds no PATH and comes back unchanged.
  size_t at = message.find("PATH");
  if (at != std::string::npos) message.replace(at, 4, path);
  return message;
}

}  // namespace

// A file that cannot be opened, wherever it stands in the batch, leaves
// every file as it was.
TEST(FileBatch, AFileThatCannotBeOpenedChangesNone) {
  for (const Kind& k : kKinds) {
    // The blocked file goes first, between the other two, or last; at 2 both good files are
    // already staged when the failure comes, so their staging must be undone.
    for (size_t blocked : {0, 1, 2}) {
      Sandbox box;
      box.write("a.inc", "old a\n");
      box.write("b.inc", "old b\n");
      // Writing a file below it makes in_the_way a folder, which cannot be opened as an output
      // file.
      box.write("in_the_way/file", "");
      FileBatch batch;
      add_file(batch, OutputKind::kIncludeFile, box.dir() + "/a.inc", "new\n");
      add_file(batch, OutputKind::kIncludeFile, box.dir() + "/b.inc", "new\n",
               WriteMode::kAppend);
      const std::string path = box.dir() + "/in_the_way";
      // Inserted directly because add_file() only appends; the mode stays at its default,
      // kReplace.
      batch.files.insert(batch.files.begin() + blocked,
                         BatchFile{k.kind, path, "x"});
      std::optional<Error> error = write_batch(batch);
      ASSERT_TRUE(error);
      EXPECT_EQ(error->failure, Failure::kOutputFailed);
      EXPECT_EQ(error->message, with_path(k.opening, path));
      EXPECT_EQ(error->detail, path + ": Is a directory\n");
      EXPECT_EQ(box.read("a.inc"), "old a\n") << blocked;
      EXPECT_EQ(box.read("b.inc"), "old b\n") << blocked;
      EXPECT_EQ(box.files(),
                (std::vector<std::string>{"a.inc", "b.inc", "in_the_way/file"}))
          << blocked;  // no temporary file left
    }
  }
}

// A device opens when staged and fails when written: the files committed
// before it stay written.
TEST(FileBatch, AFileThatCannotBeWrittenIsReported) {
  // Linux's /dev/full can be opened but fails each write for lack of space; where it is missing
  // the test is skipped.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no writable /dev/full";
  for (const Kind& k : kKinds) {
    Sandbox box;
    FileBatch batch;
    add_file(batch, OutputKind::kIncludeFile, box.dir() + "/a.inc", "new\n");
    // Added after a.inc, so a.inc is committed before this one fails.
    add_file(batch, k.kind, "/dev/full", "x");
    std::optional<Error> error = write_batch(batch);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->failure, Failure::kOutputFailed);
    EXPECT_EQ(error->message, with_path(k.writing, "/dev/full"));
    EXPECT_EQ(error->detail, "/dev/full: No space left on device\n");
    EXPECT_EQ(box.read("a.inc"), "new\n");
  }
}
