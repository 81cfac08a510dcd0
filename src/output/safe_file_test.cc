/*
 * Runs the staged writes against real files in a Sandbox. Besides the result of each call, the
 * tests compare the content and the list of files left behind, which would show a stray temporary
 * file. Both routes are covered: the rename for replaced or new files, and the open descriptor for
 * appends and devices.
 */
#include "output/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/platform.h"
#include "sandbox.h"

namespace {

mode_t mode_of(const std::string& path) {
  struct stat st;
  EXPECT_EQ(stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

}  // namespace

TEST(ReplaceFile, LeavesNoTemporaryFileAndKeepsPermissions) {
  Sandbox box;
  std::string path = box.dir() + "/a.inc";
  // Windows' files have no permission bits to keep.
  bool permissions = creation_permissions() != 0;
  // The mode of a new file depends on the process's umask, so it is fixed at 022 to make 0644
  // certain, and put back afterwards.
  mode_t mask = umask(022);
  EXPECT_EQ(replace_file(path, "one"), WriteResult::kWritten);
  if (permissions) {
    EXPECT_EQ(mode_of(path), 0644u);
  }
  // 0640 differs from what a new file would get, so finding it after the second write shows that
  // the mode came from the replaced file.
  chmod(path.c_str(), 0640);
  EXPECT_EQ(replace_file(path, "two"), WriteResult::kWritten);
  umask(mask);
  if (permissions) {
    EXPECT_EQ(mode_of(path), 0640u);
  }
  EXPECT_EQ(box.read("a.inc"), "two");
  EXPECT_EQ(box.files(), std::vector<std::string>{"a.inc"});
}

TEST(ReplaceFile, FailsWithoutTouchingTheTarget) {
  Sandbox box;
  box.write("file", "x");
  EXPECT_EQ(replace_file(box.dir() + "/missing/a.inc", "one"),
            WriteResult::kOpenFailed);
  // Here a regular file stands where the path needs a directory, so no temporary file can be made
  // beside the target.
  EXPECT_EQ(replace_file(box.dir() + "/file/a.inc", "one"),
            WriteResult::kOpenFailed);
  EXPECT_EQ(replace_file(box.dir(), "one"), WriteResult::kOpenFailed);
  EXPECT_EQ(box.files(), std::vector<std::string>{"file"});
}

TEST(StagedFile, ChangesNothingUntilCommitted) {
  Sandbox box;
  box.write("a.inc", "old");
  {
    StagedFile staged(box.dir() + "/a.inc", "new", WriteMode::kReplace);
    EXPECT_EQ(staged.staged(), WriteResult::kWritten);
    EXPECT_EQ(box.read("a.inc"), "old");
  }
  EXPECT_EQ(box.files(), std::vector<std::string>{"a.inc"});  // temp gone
  EXPECT_EQ(box.read("a.inc"), "old");
  {
    StagedFile staged(box.dir() + "/a.inc", "new", WriteMode::kReplace);
    EXPECT_EQ(staged.commit(), WriteResult::kWritten);
  }
  EXPECT_EQ(box.read("a.inc"), "new");
  EXPECT_EQ(box.files(), std::vector<std::string>{"a.inc"});
}

TEST(StagedFile, ADirectoryOrAMissingOneFailsWhenStaged) {
  Sandbox box;
  // A file inside it makes vintarex.inc a directory.
  box.write("vintarex.inc/blocker", "");
  for (const std::string& path :
       {box.dir() + "/vintarex.inc", box.dir() + "/missing/vintarex.inc"}) {
    StagedFile staged(path, "new", WriteMode::kReplace);
    EXPECT_EQ(staged.staged(), WriteResult::kOpenFailed) << path;
    // A commit after failed staging returns the staging result and touches nothing.
    EXPECT_EQ(staged.commit(), WriteResult::kOpenFailed) << path;
  }
  EXPECT_EQ(box.files(), std::vector<std::string>{"vintarex.inc/blocker"});
}

TEST(StagedFile, AnAppendChangesNothingUntilCommitted) {
  Sandbox box;
  box.write("a.inc", "one\n");
  {
    StagedFile staged(box.dir() + "/a.inc", "two\n", WriteMode::kAppend);
    EXPECT_EQ(staged.staged(), WriteResult::kWritten);
  }
  // Staging an append only opens the file, and the destructor closes it with nothing written.
  EXPECT_EQ(box.read("a.inc"), "one\n");
  StagedFile staged(box.dir() + "/a.inc", "two\n", WriteMode::kAppend);
  EXPECT_EQ(staged.commit(), WriteResult::kWritten);
  EXPECT_EQ(box.read("a.inc"), "one\ntwo\n");
  EXPECT_EQ(box.files(), std::vector<std::string>{"a.inc"});
}

TEST(SafeFile, AFullDeviceIsAWriteFailure) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  // /dev/full can be opened but refuses every write for lack of space. As it is no regular file,
  // replacing takes the descriptor route too.
  EXPECT_EQ(replace_file("/dev/full", "text"), WriteResult::kWriteFailed);
  EXPECT_EQ(append_file("/dev/full", "text"), WriteResult::kWriteFailed);
  // A device opens when staged and fails when written.
  StagedFile staged("/dev/full", "text", WriteMode::kAppend);
  EXPECT_EQ(staged.staged(), WriteResult::kWritten);
  EXPECT_EQ(staged.commit(), WriteResult::kWriteFailed);
}

TEST(AppendFile, CreatesOrExtends) {
  Sandbox box;
  std::string path = box.dir() + "/a.inc";
  // With no file yet, the first append goes through a temporary file and a rename; the second
  // writes to the end of the existing file.
  EXPECT_EQ(append_file(path, "one\n"), WriteResult::kWritten);
  EXPECT_EQ(append_file(path, "two\n"), WriteResult::kWritten);
  EXPECT_EQ(box.read("a.inc"), "one\ntwo\n");
  EXPECT_EQ(append_file(box.dir() + "/no/a.inc", "x"),
            WriteResult::kOpenFailed);
}
