#include "drawing/cellular.h"

#include <cstdio>
#include <vector>

namespace {

Error refused(const std::string& why) {
  return Error{Failure::kUnusableValue, why};
}

// The kinds Fractint draws: 10 k + r for k states and radius r.
bool known_kind(int kind) {
  switch (kind) {
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 31:
    case 32:
    case 33:
    case 41:
    case 42:
    case 51:
    case 61:
      return true;
    default:
      return false;
  }
}

// `value` written with `digits` significant digits, as printf's %.*g
// writes it.
std::string digits_of(double value, int digits) {
  char text[512];
  std::snprintf(text, sizeof text, "%.*g", digits > 17 ? 17 : digits, value);
  return text;
}

// Reads a digit of the rule or the start row; nothing for another
// character or a state the automaton does not have.
bool state_of(char c, int states, int& state) {
  if (c < '0' || c > '9' || c - '0' >= states) return false;
  state = c - '0';
  return true;
}

struct Automaton {
  int states = 0;
  int radius = 0;
  std::vector<int> rule;  // the new state of each neighbourhood sum
};

Result<Automaton> automaton(CellularRun& run) {
  const CellularParams& p = run.params;
  double kind_value = p.kind;
  int kind =
      kind_value >= 0 && kind_value < 100 ? static_cast<int>(kind_value) : 0;
  if (!known_kind(kind)) {
    return refused("The cellular type " + digits_of(kind_value, 16) +
                   " is not one Fractint draws (21 to 27, 31 to 33, 41, 42, "
                   "51 or 61)");
  }
  Automaton a;
  a.states = kind / 10;
  a.radius = kind % 10;
  const int digits = (2 * a.radius + 1) * (a.states - 1) + 1;
  a.rule.assign(digits, 0);
  if (p.rule == 0) {
    // A random rule, first digit first.
    for (int i = digits - 1; i >= 0; --i) {
      a.rule[i] = next_random(run.random_state) % a.states;
    }
    return a;
  }
  std::string text = digits_of(p.rule, digits);
  if (static_cast<int>(text.size()) > digits) {
    return refused("The cellular rule " + text + " has more than " +
                   std::to_string(digits) + " digits, which Fractint refuses");
  }
  // The units digit is the state of the sum 0.
  for (size_t i = 0; i < text.size(); ++i) {
    if (!state_of(text[text.size() - 1 - i], a.states, a.rule[i])) {
      return refused("The cellular rule " + text +
                     " has a digit that is no state of its " +
                     std::to_string(a.states) + ", which Fractint refuses");
    }
  }
  return a;
}

// The first generation: the start row's digits in a block of 16 cells at
// the middle of the screen, or random cells.
Result<std::vector<int>> first_row(CellularRun& run, const Automaton& a,
                                   int width) {
  std::vector<int> row(width, 0);
  if (run.random) {
    for (int& cell : row) cell = next_random(run.random_state) % a.states;
    return row;
  }
  std::string text = digits_of(run.params.start_row, 16);
  const int t = static_cast<int>(text.size());
  if (t > 16) {
    return refused("The cellular start row " + text +
                   " has more than 16 digits, which Fractint refuses");
  }
  const int block = (width - 1 - 16) / 2;
  const int end = (width - 1 + 16) / 2;
  for (int i = 0; i < t; ++i) {
    int state = 0;
    if (!state_of(text[i], a.states, state)) {
      return refused("The cellular start row " + text +
                     " has a digit that is no state of its " +
                     std::to_string(a.states) + ", which Fractint refuses");
    }
    int col = block + (16 - t) / 2 + i;
    if (col >= 0 && col < end && col < width) row[col] = state;
  }
  return row;
}

// The generation after `row`.
void next_generation(CellularRun& run, const Automaton& a,
                     const std::vector<int>& row, std::vector<int>& next) {
  const int width = static_cast<int>(row.size());
  const int r = a.radius;
  for (int i = 0; i <= r; ++i) {
    int left = 0, right = 0;
    if (run.random) {
      left = next_random(run.random_state) % a.states;
      right = next_random(run.random_state) % a.states;
    }
    if (i < width) next[i] = left;
    if (width - 1 - i >= 0) next[width - 1 - i] = right;
  }
  for (int col = r; col <= width - 2 - r; ++col) {
    int sum = 0;
    for (int k = col - r; k <= col + r; ++k) sum += row[k];
    next[col] = a.rule[sum];
  }
}

}  // namespace

std::optional<Error> check_cellular(const CellularRun& run) {
  CellularRun copy = run;
  Result<Automaton> a = automaton(copy);
  if (!a.ok()) return a.error();
  Result<std::vector<int>> first = first_row(copy, a.value(), 16);
  if (!first.ok()) return first.error();
  return std::nullopt;
}

bool cellular_is_random(const CellularParams& params, bool seeded) {
  return seeded || params.start_row == 0 || params.start_row == -1;
}

Result<IndexPicture> draw_cellular(CellularRun run, int width, int height) {
  Result<Automaton> a = automaton(run);
  if (!a.ok()) return a.error();
  Result<std::vector<int>> first = first_row(run, a.value(), width);
  if (!first.ok()) return first.error();
  std::vector<int> row = std::move(first.value()), next(width, 0);
  // Generations before the one the top row shows are computed unseen.
  double skipped = run.params.first_generation;
  for (int64_t g = 1; g < skipped && g < int64_t{1} << 16; ++g) {
    next_generation(run, a.value(), row, next);
    row.swap(next);
  }
  IndexPicture picture = blank_picture(width, height);
  for (int y = 0; y < height; ++y) {
    if (y > 0 || skipped >= 1) {
      next_generation(run, a.value(), row, next);
      row.swap(next);
    }
    for (int x = 0; x < width; ++x) {
      picture.indices[static_cast<size_t>(y) * width + x] =
          static_cast<uint8_t>(row[x]);
    }
  }
  return picture;
}
