// Orbit pictures (passes=o): instead of colouring each pixel by its orbit,
// every pixel's orbit under an escape-time type is plotted point by point.
// Type popcorn is drawn so too, from the steps of popcornjul.
#ifndef VINTAREX_DRAWING_ORBIT_PICTURES_H_
#define VINTAREX_DRAWING_ORBIT_PICTURES_H_

#include <cstdint>
#include <optional>

#include "drawing/draw_control.h"
#include "drawing/index_picture.h"
#include "formula/orbit.h"
#include "fractint/corners.h"

/// How the points are coloured.
enum class OrbitColor {
  kFixed,     // every point in one colour
  kPerPixel,  // a colour for each pixel's orbit, moving on from pixel to pixel
  kHits,      // outside=summ: hits counted, from 255 back to 1
  kByRow,     // popcorn: 1 + the pixel's row, as 8 bits
};

/// The Mandelbrot set's orbit, z <- z^2 + c from z = c + `start`, or with
/// `julia` a Julia set's, from z = c with c = `start`, which escapes once
/// |z|^2 reaches the bailout: what the type's orbit program computes,
/// without running it operation by operation, and how Fractint goes on
/// after an escape.
struct MandelSteps {
  double start_re = 0, start_im = 0;  // params=
  double bailout = 4;
  bool julia = false;
};

/// Popcorn's steps up to release 19.60, x' = x - h sin(y + tan 3y),
/// y' = y - h sin(x + tan 3x), each tangent a sine over a cosine; an orbit
/// ends once |y| reaches the root of the bailout.
struct OldPopcorn {
  double h = 0.05;  // params= 1
  double bailout = 4;
};

/// What the picture depends on besides its view.
struct OrbitPictureRun {
  Orbit orbit;  // the escape-time type's, with its bailout test
  std::optional<MandelSteps> mandel;  // its steps, for type mandel
  int32_t maxiter = 150;
  int32_t delay = 0;        // orbitdelay=: steps not plotted
  int32_t interval = 1;     // orbitinterval=: every how many steps are plotted
  bool periodicity = true;  // an escaped point is not plotted, and a point
                            // off the screen ends its pixel's orbit
  // Type popcorn: the points of maxiter - 1 steps plotted where they fall
  // (truncated, as the orbit types plot), the escaped one the last.
  bool popcorn = false;
  std::optional<OldPopcorn> old_popcorn;  // its steps up to release 19.60
  OrbitColor color = OrbitColor::kFixed;
  int fixed_color = 1;
  bool line = false;  // orbitdrawmode=l: only the pixels of the diagonal
  std::optional<Corners> orbit_corners;  // orbitcorners=: where points land
};

/// The picture at width x height.
IndexPicture draw_orbit_picture(const OrbitPictureRun& run,
                                const Corners& corners, int width, int height,
                                const DrawControl& control = DrawControl{});

#endif  // VINTAREX_DRAWING_ORBIT_PICTURES_H_
