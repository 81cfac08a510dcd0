// The functions of an include file that colour a view with Fractint's own
// colours: POV-Ray's pattern read as a count, and Fractint's colour index
// of that count, which looks up its colour in an indexed colour map.
#ifndef VINTAREX_OUTPUT_FRACTINT_COLORS_H_
#define VINTAREX_OUTPUT_FRACTINT_COLORS_H_

#include <cstdint>
#include <string>

#include "fractint/color_index.h"
#include "fractint/fractal_type.h"

/// How POV-Ray's pattern counts a point that Fractint counts n.
struct PatternCount {
  int32_t iterations;  // the pattern's own limit
  int offset;          // n = the pattern's count + offset
};

/// The count of the pattern for a fractal type: Fractint's count is one
/// higher than POV-Ray's for mandel, mandel4 and julia4, and the same for
/// julia, where an escape at the very first step counts as 1; the limits
/// follow, so that both call the same points inside.
PatternCount pattern_count(const FractalType& type, int32_t maxiter);

/// The names the pigment calls: the pattern's value, and the colour-map
/// value of that value; and the log map's staircase.
constexpr const char* kCountFunction = "vintarex_count";
constexpr const char* kColorFunction = "vintarex_color";
constexpr const char* kIndexFunction = "vintarex_index";

/// The declarations, local to the include file, of `kCountFunction` (the
/// pattern `pattern`, e.g. "mandel 149", read as a function) and of
/// `kColorFunction`, which gives (index + 0.5) / 256 for Fractint's colour
/// index of each count under `rule`, and of the inside.
std::string color_functions(const std::string& pattern,
                            const PatternCount& count, const ColorRule& rule);

#endif  // VINTAREX_OUTPUT_FRACTINT_COLORS_H_
