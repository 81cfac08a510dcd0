// L-systems drawn by a turtle: the axiom rewritten to the order asked, its
// symbols read as moves, turns and colours, and the drawing scaled to fill
// the screen.
#ifndef VINTAREX_DRAWING_LSYSTEM_H_
#define VINTAREX_DRAWING_LSYSTEM_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "drawing/index_picture.h"
#include "drawing/lsystem_file.h"

/// One symbol of a string, with the number that follows the symbols that
/// take one (\ / @ c < >), which no rule rewrites.
struct LsystemSymbol {
  char symbol = 0;
  double value = 0;  // the number; for @, the factor it gives
  bool takes_number = false;
};

/// A string of symbols.
using LsystemString = std::vector<LsystemSymbol>;

/// The symbols of a string as an entry writes it (in lower case).
LsystemString lsystem_symbols(const std::string& text);

/// The string of order `order`, or nothing when rewriting it takes more
/// than `most_steps` steps.
std::optional<LsystemString> rewritten(const Lsystem& system, int order,
                                       uint64_t most_steps);

/// What an L-system picture depends on.
struct LsystemRun {
  Lsystem system;
  int order = 2;  // params= 1, at least 0
};

/// The most steps (rewrites and symbols read) a picture may take.
constexpr uint64_t kMostLsystemSteps = uint64_t{1} << 27;

/// The error of a run whose string is too long to draw.
std::optional<Error> check_lsystem(const LsystemRun& run);

/// A straight line the turtle draws, between pixels, in colour `color`.
struct TurtleLine {
  int x1, y1, x2, y2;
  int color;
};

/// The lines the turtle draws for the run on a screen of width x height,
/// in the order it draws them.
std::vector<TurtleLine> turtle_lines(const LsystemRun& run, int width,
                                     int height);

/// The pixels of a line, in the order they are drawn: along the longer
/// axis from the end nearer the screen's top-left corner.
std::vector<std::pair<int, int>> turtle_line_pixels(const TurtleLine& line);

/// The picture at width x height.
IndexPicture draw_lsystem(const LsystemRun& run, int width, int height);

#endif  // VINTAREX_DRAWING_LSYSTEM_H_
