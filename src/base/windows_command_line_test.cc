/*
 * Checks single words against their exact argument text, then the joining of two words.
 */
#include "base/windows_command_line.h"

#include <gtest/gtest.h>

TEST(WindowsArgument, QuotedSoThatTheCRuntimeSplitsItBack) {
  struct Case {
    const char* word;
    const char* argument;
  } cases[] = {
      {"fp=examples", "fp=examples"},
      {"C:\\FRACTINT\\", "C:\\FRACTINT\\"},
      {"", "\"\""},
      {"My Documents", "\"My Documents\""},
      {"C:\\My Maps\\", "\"C:\\My Maps\\\\\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\\\"b", "\"a\\\\\\\"b\""},
      {"tab\there", "\"tab\there\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windows_argument(c.word), c.argument) << c.word;
  }
  EXPECT_EQ(windows_command_line({"more", "C:\\a b\\x.inc"}),
            "more \"C:\\a b\\x.inc\"");
}
