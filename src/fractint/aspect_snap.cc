#include "fractint/aspect_snap.h"

#include <cmath>
#include <optional>

#include "fractint/center_mag.h"

namespace {

// How far from 1 a factor may be for Fractint to take it for 1.
constexpr double kAspectDrift = 0.02;

}  // namespace

Corners snap_aspect(const Corners& corners) {
  std::optional<CenterMag> view = corners_center_mag(corners);
  if (!view) return corners;
  double factor = std::fabs(view->xmagfactor);
  if (factor == 1 || factor < 1 - kAspectDrift || factor > 1 + kAspectDrift) {
    return corners;
  }
  view->xmagfactor = view->xmagfactor > 0 ? 1 : -1;
  return center_mag_corners(*view);
}
