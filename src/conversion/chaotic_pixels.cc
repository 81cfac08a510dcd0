#include "conversion/chaotic_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "conversion/sampled_index.h"
#include "fractint/formula_entry.h"

namespace {

// Pixels of the lattice across and down.
constexpr int kAcross = 40, kDown = 30;
// The operations all orbits may take together, a fraction of a second;
// the pixels past it are left out.
constexpr int64_t kMostOperations = 100'000'000;
// Share of the points that change colour with the last bits of their
// coordinates, from which on a render is told to differ from Fractint's
// picture: past it, views of chaotic orbits miss 99% of its pixels, and
// below it views keep them.
constexpr double kChaoticShare = 0.05;
// Fewer pixels than this tell nothing.
constexpr int kLeastPixels = 100;
// How far a point is moved, in units of the last bit of its larger part:
// what POV-Ray's camera and the pigment's transformation miss by.
constexpr double kUnits = 1;

}  // namespace

double chaotic_share(const Orbit& orbit, const ColorRule& rule,
                     const Corners& corners, int width, int height) {
  const ScreenGrid g = screen_grid(corners, width, height);
  int64_t operations = 0;
  auto index_at = [&](double x, double y) {
    return sampled_index(orbit, rule, x, y, operations, kMostOperations);
  };
  int seen = 0, changed = 0;
  for (int r = 0; r < kDown && operations < kMostOperations; ++r) {
    for (int c = 0; c < kAcross && operations < kMostOperations; ++c) {
      int column = (2 * c + 1) * width / (2 * kAcross);
      int row = (2 * r + 1) * height / (2 * kDown);
      double x = g.origin.re + column * g.column.re + row * g.row.re;
      double y = g.origin.im + column * g.column.im + row * g.row.im;
      double unit =
          kUnits *
          std::ldexp(
              1.0,
              std::ilogb(std::max({std::fabs(x), std::fabs(y), 1e-300})) - 52);
      bool change = index_at(x, y) != index_at(x + unit, y + unit);
      // A point whose orbits ran out of time tells nothing.
      if (operations >= kMostOperations) break;
      ++seen;
      if (change) ++changed;
    }
  }
  if (seen < kLeastPixels) return 0;
  return double(changed) / seen;
}

void tell_chaos(const Orbit& orbit, const ColorRule& rule,
                const Corners& corners, const ImageSize& screen,
                Diagnostics& notes) {
  if (screen.width < 2 || screen.height < 2) return;
  double share =
      chaotic_share(orbit, rule, corners, screen.width, screen.height);
  if (share < kChaoticShare) return;
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.0f%%", share * 100);
  differs(notes, "chaotic orbits: colours follow the last bits of each point",
          "The orbits of this view are chaotic: about " + std::string(percent) +
              " of its points take another colour when moved by a unit "
              "of their last bit. POV-Ray's camera does not give each "
              "pixel's point to the last bit as Fractint's screen does, so "
              "such pixels may show other colours than Fractint's.\n");
}
