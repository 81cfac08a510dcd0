// What an entry's items say about how Fractint colours its picture.
#ifndef VINTAREX_FRACTINT_COLORING_OPTIONS_H_
#define VINTAREX_FRACTINT_COLORING_OPTIONS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "fractint/bailout.h"
#include "fractint/entry.h"
#include "fractint/outside_color.h"

/// The inside= modes: a point that never escapes coloured by what its
/// orbit did.
enum class InsideMode {
  kZmag,          // |z|^2 of the last z, scaled by maxiter / 2
  kBof60,         // the least |z| of the orbit, times 75
  kBof61,         // the count at which the orbit came closest to 0
  kEpsilonCross,  // where the orbit first came near an axis
  kStarTrail,     // how soon the angle of the first steps came back
  kPeriod,        // the length of the cycle the periodicity check found
  kAtan,          // the angle of the last z
  kFmod,          // the last |z|^2 below the proximity
};

/// The mode's name as inside= writes it.
const char* inside_mode_name(InsideMode mode);

/// How points that never escape are coloured: inside= of the entry.
struct InsideRule {
  enum class Kind {
    kNumber,   // one colour index, `number`
    kMaxiter,  // the colour of the count maxiter
    kMode,     // coloured by the orbit, as `mode` says
  };
  Kind kind = Kind::kNumber;
  int32_t number = 1;                   // kNumber: the index, 1 without inside=
  InsideMode mode = InsideMode::kZmag;  // kMode
};

/// distest=N/W: the distance estimator.
struct DistanceEstimate {
  int32_t n = 0;      // 0 for none; below 0 the colour of points near the set
  double width = 71;  // W: the width of the line drawn, in its own unit
};

/// passes=: the order in which Fractint computes the pixels.
enum class Passes {
  kOne,           // 1 (and 3): row by row
  kTwo,           // 2: every other pixel first, then the rest
  kGuessing,      // g, the default: solid guessing
  kBoundary,      // b: boundary tracing
  kTesseral,      // t: tesseral
  kDiffusion,     // d: diffusion
  kOrbits,        // o: the orbits of each pixel plotted
  kSynchronous,   // s: Fractint's descendant's synchronous orbits
  kPerturbation,  // p: Fractint's descendant's perturbation
};

/// The colouring items of an entry.
struct ColoringOptions {
  int32_t release = 0;  // see read_release
  InsideRule inside;
  // logmap=L: 0 for none; 1 (logmap=yes) and up the logarithmic map, from
  // count L when L > 1; -1 (logmap=old) the old logarithmic map; -2 and
  // below the square-root map from count -L.
  int32_t logmap = 0;
  OutsideRule outside;  // atan_colors follows the release
  int32_t decomp = 0;   // decomp=D: 0 for none, else the sectors asked for
  std::optional<Potential> potential;  // none without potential=
  Bailout bailout;  // bailout= (4 for 0), decomp='s bailout, bailoutest=
  bool bailout_given = false;  // a bailout other than 0: not the type's own
  // biomorph=N: the index of an escape with either part of z within the
  // root of the bailout; -1 for none.
  int32_t biomorph = -1;
  double proximity = 0.01;  // proximity=, of inside=epsiloncross and fmod
  // periodicity=: 0 for no check; the tolerance is 2^-|N| of a pixel, and
  // below 0 the points the check catches get colour 7.
  int32_t periodicity = 1;
  DistanceEstimate distest;
  bool finattract = false;  // finattract=yes
  int32_t fillcolor = -1;   // fillcolor=N of boundary tracing; -1 for none
  Passes passes = Passes::kGuessing;
  // Items that change the picture in a way the texture does not show, as
  // written ("biomorph=x").
  std::vector<std::string> unshown;
};

/// Reads the colouring items of an entry: the release, inside=, logmap=,
/// outside=, decomp=, potential=, bailout=, bailoutest=, biomorph=,
/// proximity=, periodicity=, distest=, finattract=, fillcolor=, passes=
/// and invert=. A value Fractint refuses is an error that names the item,
/// the value and what the item takes.
Result<ColoringOptions> read_coloring_options(const fractint::Entry& entry);

#endif  // VINTAREX_FRACTINT_COLORING_OPTIONS_H_
