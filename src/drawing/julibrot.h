// Julibrots: a stack of Julia sets, one for each Mandelbrot parameter along
// a line, seen in depth: each pixel's ray goes through the stack and takes
// the shade of the first layer in which its point stays.
#ifndef VINTAREX_DRAWING_JULIBROT_H_
#define VINTAREX_DRAWING_JULIBROT_H_

#include <cstdint>
#include <utility>
#include <vector>

#include "drawing/index_picture.h"
#include "formula/orbit.h"
#include "fractint/corners.h"

/// Which eye looks, and how the picture shows it.
enum class JulibrotEyes {
  kMonocular,  // one eye in the middle
  kLeftEye,
  kRightEye,
  kRedBlue,  // the left eye in red on odd pixels, the right in blue on even
};

/// What a julibrot depends on besides its view, the window of the Julia
/// sets' plane.
struct JulibrotRun {
  // julibrotfromto=: the Mandelbrot parameter's real part at the far and
  // the near layer, then its imaginary part.
  double mx_far = -0.83, mx_near = -0.83, my_far = 0.25, my_near = -0.25;
  // julibrot3d=: the layers, then the stack's distance, its depth and the
  // screen's height and width, and the eye's distance, in inches.
  int layers = 128;
  double origin = 8, depth = 8, height = 7, width = 10, distance = 24;
  double eyes = 2.5;  // julibroteyes=: the distance between the eyes
  JulibrotEyes view = JulibrotEyes::kMonocular;
  int32_t maxiter = 150;
  double bailout = 4;  // |z|^2 at which a Julia orbit escapes
  // The orbit of another Julia-like type (orbitname=) at each layer, its
  // parameter that layer's; none for the Julia sets' own step.
  std::vector<Orbit> orbits;
};

/// The Mandelbrot parameter of each layer, nearest first.
std::vector<std::pair<double, double>> julibrot_parameters(
    const JulibrotRun& run);

/// The most layers a julibrot may have.
constexpr int kMostJulibrotLayers = 4096;

/// The julibrot at width x height, its Julia sets in the window of `view`.
IndexPicture draw_julibrot(const JulibrotRun& run, const Corners& view,
                           int width, int height);

#endif  // VINTAREX_DRAWING_JULIBROT_H_
