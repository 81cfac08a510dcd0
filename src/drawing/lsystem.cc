#include "drawing/lsystem.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// The turtle goes and steps in extended precision; the headings of its
// divisions and the angle D and M head by are double-precision numbers;
// the step that fills the screen is a single-precision number. A quarter
// turn then heads a hair off the quarter, which decides the pixel of lines
// that run along a pixel's edge.
using Real = long double;
using Scale = float;

constexpr double kPi = 3.14159265358979323846;

// The deepest nesting of rewrites, and the most turtles [ keeps, that a
// picture may take: each is memory held to the end of the string.
constexpr size_t kDeepest = size_t{1} << 20;
constexpr size_t kMostSaved = size_t{1} << 16;

bool takes_number(char c) {
  return c == '\\' || c == '/' || c == '@' || c == 'c' || c == '<' || c == '>';
}

// The number at `text[pos]`: digits, a point and a sign, as strtod reads
// them; 0 when there is none.
double read_number(const std::string& text, size_t& pos) {
  size_t end = pos;
  while (end < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[end])) ||
          text[end] == '.' ||
          ((text[end] == '-' || text[end] == '+') && end == pos))) {
    ++end;
  }
  double value = std::strtod(text.substr(pos, end - pos).c_str(), nullptr);
  pos = end;
  return std::isfinite(value) ? value : 0;
}

// @'s factor: a number after any of I (its inverse) and Q (its square
// root).
double read_factor(const std::string& text, size_t& pos) {
  bool inverse = false, root = false;
  while (pos < text.size() && (text[pos] == 'i' || text[pos] == 'q')) {
    (text[pos] == 'i' ? inverse : root) = true;
    ++pos;
  }
  double value = read_number(text, pos);
  if (root) value = std::sqrt(std::fabs(value));
  if (inverse) value = value == 0 ? 0 : 1 / value;
  return value;
}

// A colour number's whole part; 0 for one past any colour's.
int whole(double value) {
  return std::fabs(value) < 1e9 ? static_cast<int>(value) : 0;
}

// The rules as strings of symbols, by the symbol they rewrite; the
// replacements of two rules of one symbol follow one another.
struct Rules {
  std::array<LsystemString, 256> of;
  std::array<bool, 256> has{};
};

Rules read_rules(const Lsystem& system) {
  Rules rules;
  for (const LsystemRule& rule : system.rules) {
    unsigned char s = static_cast<unsigned char>(rule.symbol);
    LsystemString replacement = lsystem_symbols(rule.replacement);
    rules.of[s].insert(rules.of[s].end(), replacement.begin(),
                       replacement.end());
    rules.has[s] = true;
  }
  return rules;
}

// Calls `visit(symbol)` for each symbol of the string of order `order`, in
// order; returns whether it went through in at most `most_steps` steps.
template <typename Visit>
bool walk(const Lsystem& system, int order, uint64_t most_steps,
          Visit&& visit) {
  const Rules rules = read_rules(system);
  const LsystemString axiom = lsystem_symbols(system.axiom);
  struct Frame {
    const LsystemString* string;
    size_t next;
  };
  std::vector<Frame> frames = {{&axiom, 0}};
  uint64_t steps = 0;
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.next == frame.string->size()) {
      frames.pop_back();
      continue;
    }
    if (++steps > most_steps) return false;
    const LsystemSymbol& symbol = (*frame.string)[frame.next++];
    unsigned char s = static_cast<unsigned char>(symbol.symbol);
    if (!symbol.takes_number && rules.has[s] &&
        static_cast<int64_t>(frames.size()) <= order) {
      if (frames.size() >= kDeepest) return false;
      frames.push_back({&rules.of[s], 0});
    } else {
      visit(symbol);
    }
  }
  return true;
}

// Where the turtle is, in screen units (y down), where it heads and what
// it draws with. F and G head by `angle`, a count of the system's
// divisions clockwise from the right; D and M by `real_angle`, in radians,
// which only \ and / turn.
struct Turtle {
  Real x = 0, y = 0;
  int angle = 0;
  double real_angle = 0;
  Real size = 1;
  int color = 15;
  bool reversed = false;
};

// A turtle that reads symbols, calls `line(from, to)` for each line it
// draws, and keeps the extent of the points it goes to.
template <typename Line>
struct Walker {
  int divisions;
  std::vector<double> cosines, sines;
  Turtle turtle;
  std::vector<Turtle> saved;
  Line line;
  Real xmin = 0, xmax = 0, ymin = 0, ymax = 0;

  Walker(int angle, Turtle start, Line draw)
      : divisions(angle), turtle(start), line(draw) {
    const double step = 2 * kPi / divisions;
    for (int k = 0; k < divisions; ++k) {
      double a = k * step;
      cosines.push_back(std::cos(a));
      sines.push_back(std::sin(a));
    }
  }

  void move(double dx, double dy, bool draws) {
    Turtle from = turtle;
    turtle.x += turtle.size * dx;
    turtle.y += turtle.size * dy;
    if (draws) line(from, turtle);
    xmin = std::fmin(xmin, turtle.x);
    xmax = std::fmax(xmax, turtle.x);
    ymin = std::fmin(ymin, turtle.y);
    ymax = std::fmax(ymax, turtle.y);
  }

  // + turns anticlockwise on the screen by one division; ! swaps the
  // turns.
  void turn(int steps) {
    if (turtle.reversed) steps = -steps;
    turtle.angle = ((turtle.angle - steps) % divisions + divisions) % divisions;
  }

  // \ turns anticlockwise by degrees.
  void turn_degrees(double degrees) {
    if (turtle.reversed) degrees = -degrees;
    turtle.real_angle -= degrees * kPi / 180;
  }

  // Colours wrap around the 256; < and > pass over colour 0.
  void add_color(int steps, int past_zero) {
    turtle.color = (turtle.color + static_cast<signed char>(steps)) & 255;
    if (turtle.color == 0) turtle.color = past_zero;
  }

  void operator()(const LsystemSymbol& s) {
    switch (s.symbol) {
      case 'f':
      case 'g':
        move(cosines[turtle.angle], sines[turtle.angle], s.symbol == 'f');
        break;
      case 'd':
      case 'm':
        move(std::cos(turtle.real_angle), std::sin(turtle.real_angle),
             s.symbol == 'd');
        break;
      case '+':
        turn(1);
        break;
      case '-':
        turn(-1);
        break;
      case '|':
        // Half a turn, or of an odd count of divisions the larger part.
        turtle.angle = (turtle.angle + divisions / 2) % divisions;
        break;
      case '\\':
        turn_degrees(s.value);
        break;
      case '/':
        turn_degrees(-s.value);
        break;
      case '!':
        turtle.reversed = !turtle.reversed;
        break;
      case '@':
        turtle.size *= s.value;
        break;
      case 'c':
        turtle.color = whole(s.value) & 255;
        break;
      case '<':
        add_color(whole(s.value), 1);
        break;
      case '>':
        add_color(-whole(s.value), 255);
        break;
      case '[':
        if (saved.size() < kMostSaved) saved.push_back(turtle);
        break;
      case ']':
        if (!saved.empty()) {
          turtle = saved.back();
          saved.pop_back();
        }
        break;
      default:
        break;
    }
  }
};

template <typename Line>
Walker<Line> walker(int angle, Turtle start, Line line) {
  return Walker<Line>(angle, start, line);
}

// Where the turtle starts on the screen and the size of its steps: the
// drawing's extent, found with steps of 1, fills the screen but for a
// margin, and is centred on it.
Turtle screen_start(const LsystemRun& run, int width, int height) {
  auto extent =
      walker(run.system.angle, Turtle{}, [](const Turtle&, const Turtle&) {});
  walk(run.system, run.order, kMostLsystemSteps,
       [&](const LsystemSymbol& s) { extent(s); });
  const Scale none = 1e37f;
  Scale across =
      extent.xmax == extent.xmin
          ? none
          : static_cast<Scale>((width - 10) / (extent.xmax - extent.xmin));
  Scale down =
      extent.ymax == extent.ymin
          ? none
          : static_cast<Scale>((height - 6) / (extent.ymax - extent.ymin));
  Turtle start;
  start.size = across < down ? across : down;
  if (!std::isfinite(start.size)) start.size = 0;
  start.x = across == none
                ? width / 2
                : (width - start.size * (extent.xmax + extent.xmin)) / 2;
  start.y = down == none
                ? height / 2
                : (height - start.size * (extent.ymax + extent.ymin)) / 2;
  return start;
}

// A pixel coordinate of a turtle coordinate: its whole part, kept to a
// range no screen reaches.
int pixel(Real value) {
  if (!(value > -1e6L)) return -1000000;
  if (value > 1e6L) return 1000000;
  return static_cast<int>(value);
}

// Calls `line(TurtleLine)` for each line the turtle draws.
template <typename Line>
void draw_lines(const LsystemRun& run, int width, int height, Line&& line) {
  auto turtle = walker(run.system.angle, screen_start(run, width, height),
                       [&](const Turtle& from, const Turtle& to) {
                         line(TurtleLine{pixel(from.x), pixel(from.y),
                                         pixel(to.x), pixel(to.y), from.color});
                       });
  walk(run.system, run.order, kMostLsystemSteps,
       [&](const LsystemSymbol& s) { turtle(s); });
}

// Calls `plot(col, row)` for each pixel of the line, both ends included:
// along the longer axis from the end with the lower coordinate on it, each
// pixel the nearest to the line across it, and of two as near the one
// with the larger coordinate.
template <typename Plot>
void line_pixels(const TurtleLine& line, Plot&& plot) {
  int dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  bool shallow = std::abs(dx) > std::abs(dy);
  int along = shallow ? std::abs(dx) : std::abs(dy);
  int across = shallow ? std::abs(dy) : std::abs(dx);
  bool from_first = shallow ? dx > 0 : dy > 0;
  int col = from_first ? line.x1 : line.x2;
  int row = from_first ? line.y1 : line.y2;
  int side_step = (dx > 0) == (dy > 0) ? 1 : -1;
  int error = 2 * across - along;
  for (int k = 0; k <= along; ++k) {
    plot(col, row);
    int& main = shallow ? col : row;
    int& side = shallow ? row : col;
    ++main;
    if (side_step > 0 ? error >= 0 : error > 0) {
      side += side_step;
      error += 2 * (across - along);
    } else {
      error += 2 * across;
    }
  }
}

}  // namespace

LsystemString lsystem_symbols(const std::string& text) {
  LsystemString symbols;
  size_t pos = 0;
  while (pos < text.size()) {
    LsystemSymbol s;
    s.symbol = text[pos++];
    if (takes_number(s.symbol)) {
      s.takes_number = true;
      s.value =
          s.symbol == '@' ? read_factor(text, pos) : read_number(text, pos);
    }
    symbols.push_back(s);
  }
  return symbols;
}

std::optional<LsystemString> rewritten(const Lsystem& system, int order,
                                       uint64_t most_steps) {
  LsystemString string;
  if (!walk(system, order, most_steps,
            [&](const LsystemSymbol& s) { string.push_back(s); })) {
    return std::nullopt;
  }
  return string;
}

std::optional<Error> check_lsystem(const LsystemRun& run) {
  if (walk(run.system, run.order, kMostLsystemSteps,
           [](const LsystemSymbol&) {})) {
    return std::nullopt;
  }
  return Error{Failure::kUnusableValue,
               "\nThe L-system's string of order " + std::to_string(run.order) +
                   " is too long to draw: more than " +
                   std::to_string(kMostLsystemSteps) + " steps.\n"};
}

std::vector<TurtleLine> turtle_lines(const LsystemRun& run, int width,
                                     int height) {
  std::vector<TurtleLine> lines;
  draw_lines(run, width, height,
             [&](const TurtleLine& line) { lines.push_back(line); });
  return lines;
}

std::vector<std::pair<int, int>> turtle_line_pixels(const TurtleLine& line) {
  std::vector<std::pair<int, int>> pixels;
  line_pixels(line, [&](int col, int row) { pixels.push_back({col, row}); });
  return pixels;
}

IndexPicture draw_lsystem(const LsystemRun& run, int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  draw_lines(run, width, height, [&](const TurtleLine& line) {
    line_pixels(line, [&](int col, int row) {
      if (col < 0 || row < 0 || col >= width || row >= height) return;
      picture.indices[static_cast<size_t>(row) * width + col] =
          static_cast<uint8_t>(line.color & 255);
    });
  });
  return picture;
}
