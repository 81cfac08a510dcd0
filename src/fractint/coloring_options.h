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

/// How points that never escape are coloured: inside= of the entry.
struct InsideRule {
  enum class Kind {
    kNumber,   // one colour index, `number`
    kMaxiter,  // the colour of the count maxiter
    kMode,     // coloured by the orbit, which no pattern value shows
  };
  Kind kind = Kind::kNumber;
  int32_t number = 1;  // kNumber: the index, 1 without inside=
  std::string mode;    // kMode: its name as written, such as "bof60"
};

/// The colouring items of an entry.
struct ColoringOptions {
  int32_t release = 0;  // see read_release
  InsideRule inside;
  // logmap=L: 0 for none; 1 (logmap=yes) and up for the logarithmic map.
  int32_t logmap = 0;
  OutsideRule outside;  // atan_colors follows the release
  int32_t decomp = 0;   // decomp=D: 0 for none, else a power of two to 256
  std::optional<Potential> potential;  // none without potential=
  Bailout bailout;  // bailout= (4 for 0) and bailoutest=, not potential=
  bool bailout_given = false;  // bailout= other than 0: not the type's own
  // biomorph=N: the index of an escape with either part of z within the
  // root of the bailout; -1 for none.
  int32_t biomorph = -1;
  // Items that change the picture in a way no pattern shows, as written
  // ("outside=summ", "logmap=old"): logmap= and inside= first, then the
  // others always in the same order.
  std::vector<std::string> unshown;
};

/// Reads the release, inside=, logmap=, outside=, decomp=, potential=,
/// bailout=, bailoutest= and biomorph=, and the items no pattern can show, from
/// an entry; a value of the colouring items that Fractint does not know,
/// such as outside=tdis, is named among the latter. A release, inside or logmap
/// value that cannot be read is an error that names the item and value.
Result<ColoringOptions> read_coloring_options(const fractint::Entry& entry);

#endif  // VINTAREX_FRACTINT_COLORING_OPTIONS_H_
