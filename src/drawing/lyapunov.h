// Lyapunov pictures: for each pixel, the Lyapunov exponent of the logistic
// map whose rate alternates between the pixel's x and y by a fixed
// sequence; stable pixels are shaded, chaotic ones get the chaotic colour.
#ifndef VINTAREX_DRAWING_LYAPUNOV_H_
#define VINTAREX_DRAWING_LYAPUNOV_H_

#include <cstdint>
#include <vector>

#include "drawing/fractint_random.h"
#include "drawing/index_picture.h"
#include "fractint/corners.h"

/// The parameters, params= 1 to 3.
struct LyapunovParams {
  double order = 0;         // its binary digits make the sequence
  double population = 0.5;  // where each pixel starts; 0 and 1 see below
  double filter = 0;        // sequences run before counting; 0: maxiter / 2
};

/// What the picture of an entry depends on besides its view.
struct LyapunovRun {
  LyapunovParams params;
  int32_t maxiter = 150;
  int32_t release = 2004;  // the Fractint release the entry was saved for
  bool log_map = false;    // logmap= not 0: the exponent itself is shaded
  int chaotic_color = 0;   // the colour of a chaotic pixel
  RandomState random;      // for a population of 0 or 1
};

/// The rates of one sequence: 1 takes the pixel's y, 0 its x.
std::vector<int> lyapunov_sequence(double order, int32_t release);

/// The sequences run before counting, and those counted.
int64_t lyapunov_filter(const LyapunovRun& run);
int64_t lyapunov_counted(const LyapunovRun& run);

/// The colour of the chaotic pixels of an entry: its inside colour when
/// that is above 0, except that releases before 17.31 read the default
/// inside colour 1 as 0.
int lyapunov_chaotic_color(int inside_index, int32_t release);

/// Whether every pixel starts from the same population, so that the
/// picture is a function of the view: not for a population of 0 (each
/// pixel goes on from the one before) or 1 (a random one).
bool lyapunov_per_pixel(const LyapunovParams& params);

/// The colour of the point (x, y), starting from `population`, which is
/// left as the orbit ends.
int lyapunov_color(const LyapunovRun& run, const std::vector<int>& sequence,
                   double x, double y, double& population);

/// The picture at width x height, pixel by pixel in rows from the top.
IndexPicture draw_lyapunov(LyapunovRun run, const Corners& corners, int width,
                           int height);

#endif  // VINTAREX_DRAWING_LYAPUNOV_H_
