#include "run/progress_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string written(std::FILE* file) {
  std::fflush(file);
  std::string text;
  std::rewind(file);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    text.push_back(static_cast<char>(c));
  }
  return text;
}

}  // namespace

TEST(ProgressLine, TellsThePartDoneAndTheTimeLeftAtThatPace) {
  EXPECT_EQ(progress_text("moose.png", 0.25, 3, 0),
            "vintarex: drawing moose.png 25%, about 9 s left");
  EXPECT_EQ(progress_text("moose.png", 0.5, 100, 2),
            "vintarex: drawing moose.png 50%, about 1 min 40 s left (and 2 "
            "more)");
  // Too early to tell the time left.
  EXPECT_EQ(progress_text("a.png", 0, 2, 0), "vintarex: drawing a.png 0%");
}

// Nothing is shown of a drawing that has not yet taken a second; one that
// has is shown, and the line is taken away when it ends.
TEST(ProgressLine, ShowsALongDrawingOnlyAndTakesTheLineAway) {
  std::FILE* terminal = std::tmpfile();
  ASSERT_NE(terminal, nullptr);
  ProgressLine line;
  line.terminal = terminal;
  const int quick = begin_drawing(line, "quick.png");
  drawing_progress(line, quick)(0.5);
  end_drawing(line, quick);
  EXPECT_EQ(written(terminal), "");

  const int slow = begin_drawing(line, "slow.png");
  line.drawings[slow].start -= std::chrono::seconds(3);
  drawing_progress(line, slow)(0.75);
  const std::string shown = "vintarex: drawing slow.png 75%, about 1 s left";
  EXPECT_EQ(written(terminal), "\r" + shown);
  end_drawing(line, slow);
  EXPECT_EQ(written(terminal),
            "\r" + shown + "\r" + std::string(shown.size(), ' ') + "\r");
  std::fclose(terminal);
}

// Without a terminal the drawings report to nobody.
TEST(ProgressLine, ReportsToNobodyWithoutATerminal) {
  ProgressLine line;
  const int n = begin_drawing(line, "a.png");
  EXPECT_FALSE(drawing_progress(line, n).report);
  end_drawing(line, n);
  EXPECT_EQ(progress_terminal(nullptr, false), nullptr);
  std::FILE* file = std::tmpfile();
  EXPECT_EQ(progress_terminal(file, false), nullptr);  // not a terminal
  std::fclose(file);
}
