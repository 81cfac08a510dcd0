/*
 * Checks that DOS text loses its carriage returns and all that follows a Ctrl-Z, that a failed
 * read gives nothing or the system's reason, that lines split without loss, and that a remembering
 * reader asks its source once per path. The reading tests go through files in a Sandbox folder;
 * the others work on strings in memory.
 */
#include "base/text_file.h"

#include <gtest/gtest.h>

#include "sandbox.h"

TEST(ReadDosText, DropsCarriageReturnsAndEndsAtCtrlZ) {
  Sandbox box;
  // The literal is broken after \x1a because a hex escape takes in every hex digit behind it, and
  // "after" begins with two.
  box.write("a.txt",
            "one\r\ntwo\rthree\r\n\x1a"
            "after the end\n");
  EXPECT_EQ(read_dos_text(box.dir() + "/a.txt"), "one\ntwothree\n");
}

TEST(ReadDosText, FailsOnMissingFileAndDirectory) {
  Sandbox box;
  EXPECT_FALSE(read_dos_text(box.dir() + "/missing"));
  EXPECT_FALSE(read_dos_text(box.dir()));
  EXPECT_FALSE(read_dos_text(""));
}

// The reason is the system's, as a user reads it after the path.
TEST(ReadDosFile, SaysWhyAFileCannotBeRead) {
  Sandbox box;
  box.write("a.txt", "text\r\n");
  struct Case {
    std::string path;
    const char* reason;  // nullptr: read
  } cases[] = {
      {box.dir() + "/a.txt", nullptr},
      {box.dir() + "/missing", "No such file or directory"},
      {box.dir() + "/a.txt/below", "Not a directory"},
      {box.dir(), "Is a directory"},
      {"", "No such file or directory"},
  };
  for (const Case& c : cases) {
    ReadText read = read_dos_file(c.path);
    // ASSERT ends the test on a mismatch, so a null reason never reaches as_the_system_says()
    // below.
    ASSERT_EQ(read.ok(), c.reason == nullptr) << c.path;
    if (read.ok()) {
      EXPECT_EQ(read.value(), "text\n");
    } else {
      EXPECT_EQ(read.error().reason, as_the_system_says(c.reason)) << c.path;
    }
  }
}

TEST(SplitLines, KeepsLineFeedsAndALastLineWithout) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(split_lines(""), Lines{});
  EXPECT_EQ(split_lines("a\n\nb"), (Lines{"a\n", "\n", "b"}));
  EXPECT_EQ(split_lines("a\n"), Lines{"a\n"});
}

TEST(RememberingReader, ReadsEachPathOnce) {
  int reads = 0;
  FileReader read = remembering_reader(
      [&](const std::string& path) -> std::optional<std::string> {
        ++reads;
        if (path == "missing") return std::nullopt;
        return "text of " + path;
      });
  EXPECT_EQ(read("a"), "text of a");
  EXPECT_EQ(read("a"), "text of a");
  EXPECT_EQ(read("missing"), std::nullopt);
  EXPECT_EQ(read("missing"), std::nullopt);
  EXPECT_EQ(read("b"), "text of b");
  // Five calls, three reads: a failure is remembered like a text, so "missing" counts once.
  EXPECT_EQ(reads, 3);
}
