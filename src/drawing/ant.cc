#include "drawing/ant.h"

#include <cmath>
#include <vector>

namespace {

// Moves of every ant between Fractint's looks at the keyboard.
constexpr int64_t kRound = 100;

// Row and column steps of the directions down, left, up and right.
constexpr int kRowStep[4] = {1, 0, -1, 0};
constexpr int kColStep[4] = {0, -1, 0, 1};

struct Ant {
  int col, row, direction;
};

// A number below n from the generator, scaled rather than reduced.
int random_below(RandomState& random, int n) {
  return static_cast<int>(int64_t{next_random(random)} * n / 32768);
}

}  // namespace

IndexPicture draw_ant(AntRun run, int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  if (run.rule.empty() || run.ants < 1) return picture;
  std::vector<int> turn(run.rule.size());
  for (size_t k = 0; k < run.rule.size(); ++k) {
    turn[k] = run.rule[k] == '1' ? 1 : 3;
  }
  std::vector<Ant> ants(run.ants + 1);
  for (int k = 1; k <= run.ants; ++k) {
    if (run.random_starts) {
      ants[k] = {random_below(run.random, width),
                 random_below(run.random, height), random_below(run.random, 4)};
    } else {
      ants[k] = {width / 2, height / 2, 1};
    }
  }
  const double steps = std::fabs(run.steps);
  const int64_t rounds =
      steps / kRound >= 9e18 ? INT64_MAX : static_cast<int64_t>(steps / kRound);
  int64_t moves = 0;
  for (int64_t r = 0; r < rounds; ++r) {
    for (int64_t i = 0; i < kRound; ++i) {
      for (int k = run.ants; k >= 1; --k) {
        if (++moves > run.most_moves) return picture;
        Ant& a = ants[k];
        uint8_t& pixel =
            picture.indices[static_cast<size_t>(a.row) * width + a.col];
        int c = pixel;
        pixel = static_cast<uint8_t>(c + 1);
        a.direction = (a.direction + turn[c % turn.size()]) % 4;
        if (!run.wrap) {
          // Fractint's test of the edge an ant faces mixes up left and
          // right.
          bool edge = (a.direction == 0 && a.row == height - 1) ||
                      (a.direction == 1 && a.col == width - 1) ||
                      (a.direction == 2 && a.row == 0) ||
                      (a.direction == 3 && a.col == 0);
          if (edge) return picture;
        }
        a.col = (a.col + kColStep[a.direction] + width) % width;
        a.row = (a.row + kRowStep[a.direction] + height) % height;
      }
    }
  }
  return picture;
}
