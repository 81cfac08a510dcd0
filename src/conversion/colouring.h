// Fractint's colours of an escape-time entry: the rule each point's index
// follows, what it leaves out, and what the usual texture shows otherwise.
#ifndef VINTAREX_CONVERSION_COLOURING_H_
#define VINTAREX_CONVERSION_COLOURING_H_

#include <cstdint>

#include "base/diagnostics.h"
#include "base/error.h"
#include "colormap/color_map.h"
#include "fractint/color_index.h"
#include "fractint/entry.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"

/// Fractint's colour rule of the entry at `maxiter`, under the bailout and
/// colours of its built-in type `type` when it has one; the items it
/// leaves out are told in `notes`. The error of an item that cannot be
/// read.
Result<ColorRule> fractint_rule(const fractint::Entry& entry,
                                const FractalType& written, int32_t maxiter,
                                const TypeEntry* type, Diagnostics& notes);

/// What Fractint shows of an entry that the usual texture does not: a line
/// that points to fc=y, and a warning that names the items the entry sets.
void hint_fractint_colours(const fractint::Entry& entry, const ColorMap& map,
                           Diagnostics& notes);

#endif  // VINTAREX_CONVERSION_COLOURING_H_
