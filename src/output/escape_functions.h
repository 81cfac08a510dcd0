// The functions of an include file that give a point whose orbit escaped
// Fractint's colour: from its count and the z that escaped, through
// potential=, outside=, decomp=, the log map and the wrap into 1 to 255.
#ifndef VINTAREX_OUTPUT_ESCAPE_FUNCTIONS_H_
#define VINTAREX_OUTPUT_ESCAPE_FUNCTIONS_H_

#include <string>

#include "fractint/color_index.h"

/// The function the iteration calls for an escaped point:
/// vintarex_escaped(vintarex_n, vintarex_x, vintarex_y) gives the
/// colour-map value of count n with escaping z = x + iy; after them come
/// the values the orbit gives the colour where the rule reads them
/// (escape_values_read): outside=tdis's or fmod's value, distest='s
/// estimate, whether the orbit is at a finite attractor.
constexpr const char* kEscapedFunction = "vintarex_escaped";

/// The function that colours an inside point by the raw value its inside
/// mode gives: vintarex_inside(v), where the rule colours the inside by the
/// orbit.
constexpr const char* kInsideFunction = "vintarex_inside";

/// The parameters of the functions that carry an orbit: the count, the
/// real and imaginary parts of z.
constexpr const char* kCountParameter = "vintarex_n";
constexpr const char* kRealParameter = "vintarex_x";
constexpr const char* kImagParameter = "vintarex_y";

/// Declarations of `kEscapedFunction`, `kInsideFunction` where the rule
/// needs it, and the functions they call.
struct EscapeFunctions {
  std::string declarations;
  // The most calls nested in one call of kEscapedFunction, itself included.
  int depth = 1;
};

/// The escape functions of `rule`, exactly as Fractint colours an escaped
/// point (see escaped_color_index).
EscapeFunctions escape_functions(const ColorRule& rule);

/// The colour-map value that looks up colour index `index`: the centre of
/// the index's share of the map, (index + 0.5) / 256.
std::string map_value(const std::string& index);

/// The text of a log map's staircase as a sum of comparisons of the count
/// `variable` (from 1 up to maxiter - 1) with the counts where the index
/// rises.
std::string staircase(const LogMap& map, const std::string& variable);

#endif  // VINTAREX_OUTPUT_ESCAPE_FUNCTIONS_H_
