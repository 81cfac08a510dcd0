/*
 * Shades each pixel by how fast orbits of the logistic map p -> rate p (1 - p) converge there,
 * with x and y taking turns as the rate. The sequence of turns is built once from the order;
 * lyapunov_color then runs it uncounted to let the orbit settle, and again while multiplying up
 * the derivatives. The population is passed by reference, so a pixel can start where the one
 * before ended, which ties the result to the order of the pixels.
 */
#include "drawing/lyapunov.h"

#include <cmath>

#include "drawing/orbit_plot.h"
#include "drawing/pixel_grid.h"
#include "drawing/screen_map.h"

namespace {

// The release from which the sequence takes the order's bits as they are.
constexpr int32_t kUnswappedRelease = 1732;

// The release from which the inside colour 1 is kept.
constexpr int32_t kInsideRelease = 1731;

// Where a population is taken to have overflowed.
constexpr double kOverflow = 100000.0;

// The bounds the product of the derivatives is kept within: e^10 and e^-10.
constexpr double kHigh = 22026.4657948, kLow = 0.0000453999297625;

// A draw from 0 to 32767 gives 1/32769 to 32768/32769, so never 0 or 1, which the map sends to 0
// for good.
double random_population(RandomState& random) {
  return (1.0 + next_random(random)) / 32769.0;
}

}  // namespace

// The sequence is a 1, the binary digits of the order from the highest set bit, and a 0. Order 5
// (101) gives 1 1 0 1 0, or 0 0 1 0 1 for a swapped release; order 0 has no digits and gives 1 0,
// so the sequence is never empty.
std::vector<int> lyapunov_sequence(double order, int32_t release) {
  uint32_t n = static_cast<uint32_t>(c_int(order));
  bool swapped = release < kUnswappedRelease;
  if (swapped) n &= 0xffff;
  std::vector<int> sequence = {1};
  int top = 31;
  while (top >= 0 && !(n >> top & 1u)) --top;
  for (int bit = top; bit >= 0; --bit) sequence.push_back(n >> bit & 1u);
  sequence.push_back(0);
  if (swapped) {
    for (int& letter : sequence) letter = 1 - letter;
  }
  return sequence;
}

// A negative filter is returned as it is, and the settling loop then does not run at all.
int64_t lyapunov_filter(const LyapunovRun& run) {
  int32_t filter = c_int(run.params.filter);
  return filter == 0 ? run.maxiter / 2 : filter;
}

int64_t lyapunov_counted(const LyapunovRun& run) {
  return run.maxiter / 2;
}

int lyapunov_chaotic_color(int inside_index, int32_t release) {
  if (release < kInsideRelease && inside_index == 1) return 0;
  return inside_index > 0 ? inside_index : 0;
}

bool lyapunov_per_pixel(const LyapunovParams& params) {
  return params.population != 0 && params.population != 1;
}

int lyapunov_color(const LyapunovRun& run, const std::vector<int>& sequence,
                   double x, double y, double& p) {
  const int chaotic = run.chaotic_color;
  const int64_t filter = lyapunov_filter(run);
  for (int64_t i = 0; i < filter; ++i) {
    for (int letter : sequence) {
      double rate = letter ? y : x;
      p = rate * p * (1 - p);
      // p keeps its overflowed value on return; draw_lyapunov checks for that before carrying it
      // into the next pixel.
      if (std::fabs(p) > kOverflow) return chaotic;
    }
  }
  double total = 1.0;
  double adjust = 0;
  const int64_t counted = lyapunov_counted(run);
  for (int64_t i = 0; i < counted; ++i) {
    for (int letter : sequence) {
      double rate = letter ? y : x;
      p = rate * p * (1 - p);
      if (std::fabs(p) > kOverflow) return chaotic;
      // The factor is the size of the map's derivative, rate (1 - 2p), at the new p.
      total *= std::fabs(rate - 2.0 * rate * p);
      // A zero product must leave here, since scaling it up below would never bring it to kLow.
      if (total == 0) return chaotic;
    }
    // Scaling by e^-10 while adding 10 to adjust leaves log(total) + adjust unchanged and keeps
    // the product in range.
    while (total > kHigh) {
      total *= kLow;
      adjust += 10;
    }
    while (total < kLow) {
      total *= kHigh;
      adjust -= 10;
    }
  }
  double exponent = std::log(total) + adjust;
  if (total <= 0 || exponent > 0) return chaotic;
  // Dividing by the letters counted gives the mean exponent: 2 letters run 75 times with an
  // exponent of -150 give -1, a shade of 1 with log_map and 1 - 1/e, about 0.63, without.
  double steps = static_cast<double>(sequence.size()) * counted;
  double shade =
      run.log_map ? -exponent / steps : 1 - std::exp(exponent / steps);
  // Widened to 64 bits before the 1 is added, so the largest 32-bit value cannot overflow.
  int64_t color = 1 + int64_t{c_int(shade * (kColors - 1))};
  if (color >= kColors) return kColors - 1;
  return color < 0 ? 0 : static_cast<int>(color);
}

IndexPicture draw_lyapunov(LyapunovRun run, const Corners& corners, int width,
                           int height) {
  IndexPicture picture = blank_picture(width, height);
  const std::vector<int> sequence =
      lyapunov_sequence(run.params.order, run.release);
  const PixelGrid grid(corners, width, height);
  double carried = 0;
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      double p = run.params.population;
      if (p == 1) {
        p = random_population(run.random);
      } else if (p == 0) {
        p = carried;
        // The first pixel always comes here with 0, as nothing has been carried yet.
        if (std::fabs(p) > kOverflow || p == 0 || p == 1 || std::isnan(p)) {
          p = random_population(run.random);
        }
      }
      picture.indices[static_cast<size_t>(row) * width + col] =
          static_cast<uint8_t>(lyapunov_color(run, sequence, grid.x(col, row),
                                              grid.y(col, row), p));
      carried = p;
    }
  }
  return picture;
}
