/*
 * Keeps one status line on a terminal current while several threads draw pictures. A drawing is
 * entered in a map under a number, the callback handed out for it stores the part done and
 * redraws, and ending it erases the entry and wipes the line once the map is empty. The mutex
 * guards the map, the counter and the record of what is on screen; the drawing helpers rely on
 * their caller holding it.
 */
#include "run/progress_line.h"

#include <unistd.h>

#include <cmath>

namespace {

// A drawing shorter than this is not told of.
constexpr double kShownAfter = 1.0;

// The line is not redrawn more often than this.
constexpr double kRedrawEvery = 0.1;

double seconds_between(ProgressLine::Clock::time_point from,
                       ProgressLine::Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

std::string time_text(double seconds) {
  // Rounding comes before the split into minutes, so 59.6 gives "1 min 0 s" and not "60 s".
  const long s = std::lround(seconds);
  if (s < 60) return std::to_string(s) + " s";
  return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
}

// Writes `text` over the line on the terminal. Called with the mutex held.
void show(ProgressLine& line, const std::string& text) {
  std::string out = "\r" + text;
  // Blanks cover the tail of a longer old text: 50 characters followed by 47 need 3. The text is
  // then written again so that the cursor rests right behind it.
  if (text.size() < line.shown) {
    out += std::string(line.shown - text.size(), ' ');
    out += "\r" + text;
  }
  std::fputs(out.c_str(), line.terminal);
  std::fflush(line.terminal);
  line.shown = text.size();
}

void take_away(ProgressLine& line) {
  if (line.shown == 0) return;
  std::fputs(("\r" + std::string(line.shown, ' ') + "\r").c_str(),
             line.terminal);
  std::fflush(line.terminal);
  line.shown = 0;
}

// Redraws the line for the drawing that began first, if it has gone on long
// enough. Called with the mutex held.
void redraw(ProgressLine& line, ProgressLine::Clock::time_point now) {
  if (line.drawings.empty()) return;
  // The map is ordered by number and numbers count up, so its first entry is the earliest drawing
  // still going on.
  const ProgressLine::Drawing& first = line.drawings.begin()->second;
  const double seconds = seconds_between(first.start, now);
  if (seconds < kShownAfter) return;
  // The interval counts only while a line is visible; after the line was taken away, the next
  // report draws it at once.
  if (line.shown > 0 && seconds_between(line.drawn, now) < kRedrawEvery) {
    return;
  }
  line.drawn = now;
  show(line, progress_text(first.name, first.done, seconds,
                           static_cast<int>(line.drawings.size()) - 1));
}

}  // namespace

std::string progress_text(const std::string& name, double done, double seconds,
                          int others) {
  // Written as a negation so that NaN also becomes 0; converting NaN to int below would be
  // undefined.
  if (!(done >= 0)) done = 0;
  if (done > 1) done = 1;
  std::string text = "vintarex: drawing " + name + " " +
                     std::to_string(static_cast<int>(done * 100)) + "%";
  // The time left assumes a steady pace: 0.25 done after 3 s gives 3 * 0.75 / 0.25 = 9 s. The
  // threshold also keeps the division away from zero.
  if (done > 0.01) {
    text += ", about " + time_text(seconds * (1 - done) / done) + " left";
  }
  if (others > 0) text += " (and " + std::to_string(others) + " more)";
  return text;
}

std::FILE* progress_terminal(std::FILE* err, bool quiet) {
  if (quiet || err == nullptr) return nullptr;
  const int fd = fileno(err);
  return fd >= 0 && isatty(fd) ? err : nullptr;
}

int begin_drawing(ProgressLine& line, const std::string& name) {
  std::lock_guard<std::mutex> lock(line.mutex);
  // Numbers are not handed out again when a drawing ends, so a late report cannot reach another
  // drawing's entry.
  const int number = line.started++;
  line.drawings[number] =
      ProgressLine::Drawing{name, ProgressLine::Clock::now(), 0};
  return number;
}

Progress drawing_progress(ProgressLine& line, int number) {
  if (line.terminal == nullptr) return Progress{};
  // The callback holds a reference to the line, which must therefore outlive it. A report for a
  // number already ended finds no entry and is dropped.
  return Progress{[&line, number](double done) {
    std::lock_guard<std::mutex> lock(line.mutex);
    auto found = line.drawings.find(number);
    if (found == line.drawings.end()) return;
    found->second.done = done;
    redraw(line, ProgressLine::Clock::now());
  }};
}

void end_drawing(ProgressLine& line, int number) {
  std::lock_guard<std::mutex> lock(line.mutex);
  line.drawings.erase(number);
  if (line.terminal == nullptr) return;
  // While others go on, the old text stays until one of them reports.
  if (line.drawings.empty()) take_away(line);
}

void clear_progress(ProgressLine& line) {
  std::lock_guard<std::mutex> lock(line.mutex);
  if (line.terminal != nullptr) take_away(line);
}
