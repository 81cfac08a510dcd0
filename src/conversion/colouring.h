// Fractint's colours of an escape-time entry: the rule each point's index
// follows, what it leaves out, and what the usual texture shows otherwise.
#ifndef VINTAREX_CONVERSION_COLOURING_H_
#define VINTAREX_CONVERSION_COLOURING_H_

#include <cstdint>

#include "base/diagnostics.h"
#include "base/error.h"
#include "colormap/color_map.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "fractint/corners.h"
#include "fractint/entry.h"
#include "fractint/fractal_type.h"
#include "fractint/orbit_colouring.h"
#include "fractint/type_formula.h"

/// The screen Fractint draws a view on, as large as the picture of it the
/// settings ask for (is=): its pixel scales the periodicity check, its
/// shape distest='s bands.
struct Screen {
  int width = 1024, height = 768;
};

/// Fractint's colour rule of the entry at `maxiter` in the view `corners`
/// on `screen`, under the bailout and colours of its built-in type `type`
/// when it has one; what the texture shows otherwise than Fractint is told
/// in `notes`. The error of an item that cannot be read.
Result<ColorRule> fractint_rule(const fractint::Entry& entry, int32_t maxiter,
                                const TypeEntry* type, const Corners& corners,
                                const Screen& screen, Diagnostics& notes);

/// What Fractint's loop does around the orbit of `type` under `rule` in the
/// view on `screen`: its finite attractors, found on `orbit`, and, where
/// `written` and the colours depend on it, the periodicity check of a
/// pixel drawn alone.
OrbitColouring orbit_colouring(const FractalType& type, const ColorRule& rule,
                               const Orbit& orbit, const Corners& corners,
                               const Screen& screen, bool written);

/// What Fractint shows of an entry that the usual texture does not: a line
/// that points to fc=y, and a warning that names the items the entry sets.
void hint_fractint_colours(const fractint::Entry& entry, const ColorMap& map,
                           Diagnostics& notes);

#endif  // VINTAREX_CONVERSION_COLOURING_H_
