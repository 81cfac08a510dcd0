#include "drawing/escape_picture.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/parallel.h"
#include "drawing/escape_pixel.h"
#include "drawing/pixel_grid.h"
#include "fractint/pixel_step.h"

namespace {

enum class Heading { kNorth, kEast, kSouth, kWest };

Heading right_of(Heading h) {
  return static_cast<Heading>((static_cast<int>(h) + 1) % 4);
}
Heading left_of(Heading h) {
  return static_cast<Heading>((static_cast<int>(h) + 3) % 4);
}
Heading back_of(Heading h) {
  return static_cast<Heading>((static_cast<int>(h) + 2) % 4);
}

// Where a walk along an outline heads, and the way back it came, which it
// tries last.
struct Walk {
  Heading heading;
  Heading back;

  // After a step onto the region: on by the left.
  void stepped() {
    back = back_of(heading);
    heading = left_of(heading);
  }
  // After a pixel off the region: the next clockwise.
  void turn() { heading = right_of(heading); }
};

struct Spot {
  int col, row;
  bool operator==(const Spot& o) const { return col == o.col && row == o.row; }
  bool operator!=(const Spot& o) const { return !(*this == o); }
};

Spot step(Spot s, Heading h) {
  switch (h) {
    case Heading::kNorth:
      return {s.col, s.row - 1};
    case Heading::kEast:
      return {s.col + 1, s.row};
    case Heading::kSouth:
      return {s.col, s.row + 1};
    case Heading::kWest:
      return {s.col - 1, s.row};
  }
  return s;
}

// Fractint's screen as it draws: colour 0 is a pixel not drawn yet.
class Screen {
 public:
  Screen(const EscapeRun& run, const Corners& corners, int width, int height,
         int threads)
      : run_(run),
        grid_(corners, width, height),
        check_(run.checks_periodicity
                   ? picture_check(run.rule, pixel_step(corners, width, height))
                   : std::nullopt),
        picture_(blank_picture(width, height)),
        program_(pixel_program(run.orbit)),
        registers_(orbit_registers(program_.compiled)),
        threads_(std::max(threads, 1)) {}

  IndexPicture draw() {
    if (run_.passes == Passes::kBoundary) {
      trace_all();
    } else if (run_.passes == Passes::kTesseral) {
      tesserae();
    } else {
      rows();
    }
    return picture_;
  }

 private:
  int width() const { return picture_.width; }
  int height() const { return picture_.height; }
  uint8_t& at(Spot s) {
    return picture_.indices[static_cast<size_t>(s.row) * width() + s.col];
  }
  void restart_check() { carry_.row_start = true; }

  // Row by row: each row's check starts afresh, so that rows may be drawn
  // on many threads, each with registers of its own.
  void rows() {
    std::vector<OrbitRegisters> registers(threads_,
                                          orbit_registers(program_.compiled));
    for_each_item(height(), threads_, [&](int64_t item, int thread) {
      const int row = static_cast<int>(item);
      CheckCarry carry;
      for (int col = 0; col < width(); ++col) {
        at({col, row}) = static_cast<uint8_t>(
            escape_pixel_index(program_, run_.rule, check_, grid_.x(col, row),
                               grid_.y(col, row), carry, registers[thread]));
      }
    });
  }

  // Computes and plots one pixel, the check carried on from the last.
  uint8_t compute(Spot s) {
    int index =
        escape_pixel_index(program_, run_.rule, check_, grid_.x(s.col, s.row),
                           grid_.y(s.col, s.row), carry_, registers_);
    return at(s) = static_cast<uint8_t>(index);
  }

  // A pixel of the region below and beside the row being traced: drawn,
  // or computed now.
  bool in_region(Spot s, int top) const {
    return s.row >= top && s.col >= 0 && s.col < width() && s.row < height();
  }

  // Boundary tracing: each pixel not drawn yet that takes the colour of the
  // one computed before it starts a trace of its region's outline,
  // clockwise; a region whose outline went on for more than three pixels
  // is then filled, row by row within it.
  void trace_all() {
    for (int row = 0; row < height(); ++row) {
      restart_check();
      uint8_t last = 0;
      for (int col = 0; col < width(); ++col) {
        Spot start{col, row};
        if (at(start) != 0) continue;
        uint8_t trail = last;
        last = compute(start);
        if (last != trail) continue;
        if (outline(start, last) > 3) fill(start, last);
        restart_check();
        last = 0;
      }
    }
  }

  // Follows the outline of the region of `colour` from `start`, computing
  // the pixels it meets: how many steps it took along the region, up to 4.
  int outline(Spot start, uint8_t colour) {
    Spot trail = start;
    Walk walk{Heading::kEast, Heading::kWest};
    int matches = 0;
    bool goes_on = true;
    Spot s = start;
    // A pixel drawn again may take another colour (the periodicity check
    // starts otherwise): where none round the trail matches any more, or
    // the walk goes on past any outline, it ends.
    int misses = 0;
    int64_t steps = walk_limit();
    do {
      if (misses == 4 || --steps < 0) break;
      s = step(trail, walk.heading);
      if (in_region(s, start.row)) {
        uint8_t c = at(s);
        if (c == 0) c = compute(s);
        if (c == colour) {
          matches = std::min(matches + 1, 4);
          trail = s;
          walk.stepped();
          misses = 0;
          continue;
        }
      }
      ++misses;
      walk.turn();
      goes_on = walk.heading != walk.back || matches > 0;
    } while (goes_on && s != start);
    return matches;
  }

  // Goes round the outline again, filling the pixels not drawn to the left
  // of it wherever it heads south or west.
  void fill(Spot start, uint8_t colour) {
    const uint8_t with = run_.fillcolor > 0
                             ? static_cast<uint8_t>(run_.fillcolor & 255)
                             : colour;
    Spot trail = start;
    Walk walk{Heading::kEast, Heading::kNorth};
    int64_t steps = walk_limit();
    do {
      if (--steps < 0) return;
      bool found = false;
      do {
        Spot s = step(trail, walk.heading);
        if (in_region(s, start.row) && at(s) == colour) {
          // Each row once: heading south, or west but for a turn back.
          if (walk.heading == Heading::kSouth ||
              (walk.heading == Heading::kWest && walk.back != Heading::kEast)) {
            fill_left_of(s, colour, with);
          }
          trail = s;
          walk.stepped();
          found = true;
        } else {
          walk.turn();
        }
      } while (!found && walk.heading != walk.back);
      if (!found) {
        // Back the way it came, onto the region.
        trail = step(trail, walk.heading);
        walk.stepped();
      }
    } while (trail != start);
  }

  // More steps than any outline of the screen takes.
  int64_t walk_limit() const { return 16 * int64_t{width()} * height(); }

  // The run of pixels not drawn that ends where the region's pixels left
  // of `s` end.
  void fill_left_of(Spot s, uint8_t colour, uint8_t with) {
    int right = s.col;
    uint8_t seen = colour;
    while (--right >= 0 && (seen = at({right, s.row})) == colour) {
    }
    if (seen != 0 || right < 0) return;
    int left = right;
    while (left > 0 && at({left - 1, s.row}) == 0) --left;
    for (int col = left; col <= right; ++col) at({col, s.row}) = with;
  }

  // Tesseral: boxes whose four edges are of one colour are filled (with
  // fillcolor=, or left alone where it is 0); the others are cut in two
  // across their longer side, the line between computed, and the parts
  // taken in turn, the first part first.
  struct Box {
    int x1, y1, x2, y2;
    // Each edge's colour: an index, kMixed, or kUnknown where the pixels
    // are drawn but the edge not yet looked at.
    int top, bottom, left, right;
  };
  static constexpr int kMixed = -1;
  static constexpr int kUnknown = -2;

  // Computes a row or a column of pixels from its first, the check started
  // anew: their one colour, or kMixed.
  int compute_line(Spot from, Spot step_by, int count) {
    restart_check();
    int colour = kUnknown;
    for (int k = 0; k < count; ++k) {
      Spot s{from.col + k * step_by.col, from.row + k * step_by.row};
      int c = compute(s);
      colour = k == 0 ? c : (colour == c ? colour : kMixed);
    }
    return colour == kUnknown ? kMixed : colour;
  }
  int compute_row(int x1, int x2, int y) {
    return compute_line({x1, y}, {1, 0}, x2 - x1 + 1);
  }
  int compute_column(int x, int y1, int y2) {
    return compute_line({x, y1}, {0, 1}, y2 - y1 + 1);
  }
  // The one colour of pixels drawn, or kMixed.
  int drawn_colour(Spot from, Spot step_by, int count) {
    int colour = at(from);
    for (int k = 1; k < count; ++k) {
      if (at({from.col + k * step_by.col, from.row + k * step_by.row}) !=
          colour) {
        return kMixed;
      }
    }
    return colour;
  }

  // Whether the box's edges, and the line across its middle, are all of
  // one colour.
  bool uniform(Box& b) {
    if (b.top == kMixed || b.bottom == kMixed || b.left == kMixed ||
        b.right == kMixed) {
      return false;
    }
    const int w = b.x2 - b.x1 + 1, h = b.y2 - b.y1 - 1;
    if (b.top == kUnknown) b.top = drawn_colour({b.x1, b.y1}, {1, 0}, w);
    if (b.top == kMixed) return false;
    if (b.bottom == kUnknown) b.bottom = drawn_colour({b.x1, b.y2}, {1, 0}, w);
    if (b.bottom != b.top) return false;
    if (b.left == kUnknown) b.left = drawn_colour({b.x1, b.y1 + 1}, {0, 1}, h);
    if (b.left != b.top) return false;
    if (b.right == kUnknown) {
      b.right = drawn_colour({b.x2, b.y1 + 1}, {0, 1}, h);
    }
    if (b.right != b.top) return false;
    return middle(b) == b.top;
  }

  // The line across the box's longer side, computed.
  int middle(const Box& b) {
    if (b.x2 - b.x1 > b.y2 - b.y1) {
      return compute_column((b.x1 + b.x2) >> 1, b.y1 + 1, b.y2 - 1);
    }
    return compute_row(b.x1 + 1, b.x2 - 1, (b.y1 + b.y2) >> 1);
  }

  void fill_box(const Box& b) {
    if (run_.fillcolor == 0) return;
    const uint8_t with =
        static_cast<uint8_t>(run_.fillcolor > 0 ? run_.fillcolor % 256 : b.top);
    for (int row = b.y1 + 1; row < b.y2; ++row) {
      for (int col = b.x1 + 1; col < b.x2; ++col) at({col, row}) = with;
    }
  }

  // Cuts the box on top of the stack in two, or takes it off where no
  // part has pixels inside.
  void split(std::vector<Box>& stack) {
    Box& b = stack.back();
    if (b.x2 - b.x1 > b.y2 - b.y1) {
      const int mid = (b.x1 + b.x2) >> 1;
      const int colour = compute_column(mid, b.y1 + 1, b.y2 - 1);
      if (b.x2 - mid <= 1) {
        stack.pop_back();
        return;
      }
      if (b.top == kMixed) b.top = kUnknown;
      if (b.bottom == kMixed) b.bottom = kUnknown;
      Box first = b;
      b.x1 = mid;
      b.left = colour;
      if (mid - first.x1 > 1) {
        first.x2 = mid;
        first.right = colour;
        stack.push_back(first);
      }
    } else {
      const int mid = (b.y1 + b.y2) >> 1;
      const int colour = compute_row(b.x1 + 1, b.x2 - 1, mid);
      if (b.y2 - mid <= 1) {
        stack.pop_back();
        return;
      }
      if (b.left == kMixed) b.left = kUnknown;
      if (b.right == kMixed) b.right = kUnknown;
      Box first = b;
      b.y1 = mid;
      b.top = colour;
      if (mid - first.y1 > 1) {
        first.y2 = mid;
        first.bottom = colour;
        stack.push_back(first);
      }
    }
  }

  void tesserae() {
    const int w = width() - 1, h = height() - 1;
    Box whole{0, 0, w, h, 0, 0, 0, 0};
    whole.top = compute_row(0, w, 0);
    whole.bottom = compute_row(0, w, h);
    whole.left = compute_column(0, 1, h - 1);
    whole.right = compute_column(w, 1, h - 1);
    std::vector<Box> stack = {whole};
    while (!stack.empty()) {
      if (uniform(stack.back())) {
        fill_box(stack.back());
        stack.pop_back();
      } else {
        split(stack);
      }
    }
  }

  const EscapeRun& run_;
  PixelGrid grid_;
  std::optional<PictureCheck> check_;
  IndexPicture picture_;
  CheckCarry carry_;
  PixelProgram program_;
  OrbitRegisters registers_;
  int threads_;
};

}  // namespace

IndexPicture draw_escape_picture(const EscapeRun& run, const Corners& corners,
                                 int width, int height, int threads) {
  return Screen(run, corners, width, height, threads).draw();
}
