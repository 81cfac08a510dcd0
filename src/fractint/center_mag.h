// Views that Fractint saves as a centre and a magnification instead of
// corners.
#ifndef VINTAREX_FRACTINT_CENTER_MAG_H_
#define VINTAREX_FRACTINT_CENTER_MAG_H_

#include <optional>

#include "fractint/corners.h"

/// The fields of a center-mag= item: Xctr/Yctr/Mag[/Xmagfactor/Rotation/Skew].
struct CenterMag {
  double xctr = 0.0;
  double yctr = 0.0;
  double mag = 0.0;
  double xmagfactor = 1.0;  // 0 counts as 1
  double rotation = 0.0;    // degrees
  double skew = 0.0;        // degrees
};

/// Reads the text after "center-mag="; missing fields keep their defaults.
CenterMag read_center_mag(const char* text);

/// The corners Fractint derives from a centre and magnification, for a
/// screen whose height is 0.75 of its width.
Corners center_mag_corners(const CenterMag& view);

/// The centre, magnification, x-magnification factor, rotation and skew
/// that center_mag_corners turns into these corners: a mirrored view has a
/// negative factor. Nothing when the view has no area.
std::optional<CenterMag> corners_center_mag(const Corners& corners);

#endif  // VINTAREX_FRACTINT_CENTER_MAG_H_
