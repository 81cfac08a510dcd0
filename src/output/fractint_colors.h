// The functions of an include file that colour a view with Fractint's own
// colours: POV-Ray's pattern read as a count (and as the z that escaped),
// or Fractint's orbit written out, and Fractint's colour index of each
// point, which looks up its colour in an indexed colour map.
#ifndef VINTAREX_OUTPUT_FRACTINT_COLORS_H_
#define VINTAREX_OUTPUT_FRACTINT_COLORS_H_

#include <cstdint>
#include <string>

#include "formula/orbit.h"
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

/// How an include file draws Fractint's picture.
enum class Drawing {
  kPatternCount,   // the pattern's count alone gives each colour
  kPatternEscape,  // the pattern gives the count and the z that escaped
  kWrittenOut,     // no pattern draws it: the orbit is written out
};

/// The drawing for `type` and `rule`: the pattern where it escapes where
/// Fractint's orbit does (the test mod against 4, a quartic type only where
/// the escaping z does not matter), else the orbit written out.
Drawing fractint_drawing(const FractalType& type, const ColorRule& rule);

/// The declarations of Fractint's colours and what the pigment's
/// `function { }` calls.
struct ColorFunctions {
  std::string declarations;
  std::string pigment_function;
};

/// The functions that give every point Fractint's colour under `rule`, for
/// a view of `type` that `pattern` draws with `count`, or that `orbit`
/// written out draws: where the drawing is kWrittenOut, and wherever an
/// orbit is given.
ColorFunctions fractint_color_functions(const FractalType& type,
                                        const std::string& pattern,
                                        const PatternCount& count,
                                        const ColorRule& rule,
                                        const Orbit* orbit);

#endif  // VINTAREX_OUTPUT_FRACTINT_COLORS_H_
