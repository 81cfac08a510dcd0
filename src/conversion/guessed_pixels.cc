#include "conversion/guessed_pixels.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "conversion/sampled_index.h"
#include "fractint/formula_entry.h"

namespace {

// Centres of the lattice across and down: enough to tell a share of a
// percent.
constexpr int kAcross = 40, kDown = 30;
// The operations all orbits of the lattice may take together, a fraction
// of a second, which keeps a view of deep iteration limits quick: the
// centres are visited spread over the picture, and those past it left out.
constexpr int64_t kMostOperations = 100'000'000;
// Share of the pixels guessing must fill otherwise, from which on Fractint's
// picture of a view, which guesses, is told to differ: near it pictures
// Fractint draws with passes=1 agree on 99% of their pixels with the one it
// guesses, and past it fail to.
constexpr double kGuessedShare = 0.01;
// Fewer centres than this tell nothing.
constexpr int kLeastCentres = 100;
// A step through the lattice's centres that visits each once, spread over
// the picture: prime to any count of centres it is used with.
constexpr int64_t kStride = 7919;

}  // namespace

double guessed_share(const Orbit& orbit, const ColorRule& rule,
                     const Corners& corners, int width, int height) {
  const ScreenGrid g = screen_grid(corners, width, height);
  int64_t operations = 0;
  auto index_at = [&](int c, int r) {
    double x = g.origin.re + c * g.column.re + r * g.row.re;
    double y = g.origin.im + c * g.column.im + r * g.row.im;
    return sampled_index(orbit, rule, x, y, operations, kMostOperations);
  };
  const int step_c = std::max(1, (width - 2) / kAcross);
  const int step_r = std::max(1, (height - 2) / kDown);
  const int64_t across = (width - 2 + step_c - 1) / step_c;
  const int64_t down = (height - 2 + step_r - 1) / step_r;
  const int64_t centres = across * down;
  int64_t stride = centres % kStride == 0 ? 1 : kStride;
  int guessed = 0, flat = 0, seen = 0;
  for (int64_t k = 0; k < centres && operations < kMostOperations; ++k) {
    int64_t at = (k * stride) % centres;
    int c = 1 + static_cast<int>(at % across) * step_c;
    int r = 1 + static_cast<int>(at / across) * step_r;
    int here = index_at(c, r);
    int diagonal = index_at(c - 1, r - 1);
    bool is_guessed = diagonal != here && index_at(c + 1, r - 1) == diagonal &&
                      index_at(c - 1, r + 1) == diagonal &&
                      index_at(c + 1, r + 1) == diagonal;
    bool is_flat = !is_guessed && index_at(c - 1, r) == here &&
                   index_at(c + 1, r) == here && index_at(c, r - 1) == here &&
                   index_at(c, r + 1) == here;
    // A centre whose orbits ran out of time tells nothing.
    if (operations >= kMostOperations) break;
    ++seen;
    if (is_guessed) ++guessed;
    if (is_flat) ++flat;
  }
  if (seen < kLeastCentres || guessed + flat == 0) return 0;
  return double(guessed) / (guessed + flat);
}

void tell_guessing(const fractint::Entry& entry, const Orbit& orbit,
                   const ColorRule& rule, const Corners& corners,
                   const ImageSize& screen, Diagnostics& notes) {
  if (entry.passes && *entry.passes != "g") return;
  if (screen.width < 3 || screen.height < 3) return;
  double share =
      guessed_share(orbit, rule, corners, screen.width, screen.height);
  if (share < kGuessedShare) return;
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.0f%%", share * 100);
  differs(notes, "Fractint guesses pixels (passes=g), which is not reproduced",
          "Fractint guesses pixels (passes=g): it fills blocks whose edges "
          "share a colour unseen, here about " +
              std::string(percent) +
              " of the pixels in fields of one colour, which the texture "
              "shows as their orbits colour them (Fractint's passes=1).\n");
}
