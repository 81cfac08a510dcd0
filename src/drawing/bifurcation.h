// Bifurcation diagrams: each screen column is a rate, and its rows count
// the populations the map visits at that rate.
#ifndef VINTAREX_DRAWING_BIFURCATION_H_
#define VINTAREX_DRAWING_BIFURCATION_H_

#include <cstdint>

#include "drawing/draw_control.h"
#include "drawing/index_picture.h"
#include "drawing/real_function.h"
#include "fractint/corners.h"

/// The population maps, p' from p at rate R with the slot function f.
enum class BifurcationMap {
  kVerhulst,  // bifurcation: p + R f(p) (1 - f(p))
  kLambda,    // biflambda: R f(p) (1 - f(p))
  kAddPi,     // bif+sinpi: p + R f(pi p)
  kSetPi,     // bif=sinpi: R f(pi p)
  kStewart,   // bifstewart: R f(p)^2 - 1
  kMay,       // bifmay: R p (1 + p)^-beta
};

/// What a diagram depends on besides its view.
struct BifurcationRun {
  BifurcationMap map = BifurcationMap::kVerhulst;
  RealFunction function;
  double filter = 1000;      // params= 1: steps before counting
  double population = 0.66;  // params= 2: where each column starts
  double beta = 5;           // params= 3 of bifmay
  int32_t maxiter = 150;
  bool periodicity = true;  // periodicity= not 0: a column ends once
                            // periodic
};

/// The diagram at width x height; the view is taken unrotated.
IndexPicture draw_bifurcation(const BifurcationRun& run, const Corners& corners,
                              int width, int height,
                              const DrawControl& control = DrawControl{});

#endif  // VINTAREX_DRAWING_BIFURCATION_H_
