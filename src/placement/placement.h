// The placement values: the chain of transformations that takes the view
// onto the pattern's window, and the pattern frequency.
#ifndef VINTAREX_PLACEMENT_PLACEMENT_H_
#define VINTAREX_PLACEMENT_PLACEMENT_H_

/// The colours one cycle of the pattern's colour map runs through: the
/// palette's colours 1 to 255. The frequency is the iteration limit over it.
constexpr int kMaxColors = 255;

/// Applied in this order: translate, rotate by `ztheta_unskew` (degrees),
/// scale x by `xscale_unskew`, rotate by `ztheta` (degrees), scale by
/// (`xscale`, `yscale`).
struct Placement {
  double xtranslate = 0.0;
  double ytranslate = 0.0;
  double ztheta_unskew = 0.0;
  double xscale_unskew = 1.0;
  double ztheta = 0.0;
  double xscale = 0.0;
  double yscale = 0.0;
  double frequency = 0.0;
  double phase = 0.0;  // added to the phase setting
};

#endif  // VINTAREX_PLACEMENT_PLACEMENT_H_
