// The line on a terminal that tells how far the pictures being drawn have
// come: shown once a picture has taken about a second, redrawn in place
// with the part done and the time left, and taken away when it is done or
// other text is printed.
#ifndef VINTAREX_RUN_PROGRESS_LINE_H_
#define VINTAREX_RUN_PROGRESS_LINE_H_

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "drawing/draw_control.h"

/// The state of the line; the drawings of several threads share it.
struct ProgressLine {
  using Clock = std::chrono::steady_clock;
  struct Drawing {
    std::string name;
    Clock::time_point start;
    double done = 0;
  };

  std::FILE* terminal = nullptr;  // none: nothing is ever shown
  std::mutex mutex;
  std::map<int, Drawing> drawings;  // by the number each one started with
  int started = 0;
  size_t shown = 0;  // the characters on the terminal, 0: no line
  Clock::time_point drawn;
};

/// `err`, where it is a terminal and the run is not `quiet`: where the
/// line is shown; else none.
std::FILE* progress_terminal(std::FILE* err, bool quiet);

/// Begins telling of the drawing of the picture `name`; returns its number.
int begin_drawing(ProgressLine& line, const std::string& name);

/// The progress the drawing `number` reports to.
Progress drawing_progress(ProgressLine& line, int number);

/// Ends telling of the drawing `number`, taking the line away when no other
/// drawing goes on.
void end_drawing(ProgressLine& line, int number);

/// Takes the line off the terminal so that other text begins on a clean
/// line; it comes back at the next report.
void clear_progress(ProgressLine& line);

/// The text of the line for a picture `done` (0 to 1) of the way after
/// `seconds`: its part done, and the time left at that pace.
std::string progress_text(const std::string& name, double done, double seconds,
                          int others);

#endif  // VINTAREX_RUN_PROGRESS_LINE_H_
