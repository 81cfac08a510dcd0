/*
 * Checks the layout of the start time line and the choice between given seconds and the clock.
 */
#include "run/start_time.h"

#include <gtest/gtest.h>

TEST(StartTime, FormatsDayWithTwoDigitsAndEndsWithLineFeed) {
  std::tm t{};
  t.tm_wday = 6;
  t.tm_mon = 2;
  t.tm_mday = 2;
  t.tm_hour = 14;
  t.tm_min = 5;
  t.tm_sec = 9;
  t.tm_year = 91;
  EXPECT_EQ(format_start_time(t), "Sat Mar 02 14:05:09 1991\n");
}

TEST(StartTime, SourceDateEpochIsUsedInUtc) {
  EXPECT_EQ(start_time_text("668181909"), "Tue Mar 05 14:05:09 1991\n");
  EXPECT_EQ(start_time_text("0"), "Thu Jan 01 00:00:00 1970\n");
}

TEST(StartTime, OtherTextFallsBackToTheClock) {
  for (const char* text : {"", "12abc", "-5", "1.5"}) {
    std::string now = start_time_text(text);
    // 25 is the full length: 3+1+3+1+2+1+8+1+4 characters and the line feed. The clock's own text
    // changes, so only its size is compared.
    EXPECT_EQ(now.size(), 25u) << text;
    EXPECT_NE(now, start_time_text("0")) << text;
  }
}
