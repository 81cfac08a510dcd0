// The functions of an include file that colour a view with Fractint's own
// colours: POV-Ray's pattern read as a count (and as the z that escaped),
// or Fractint's orbit written out, and Fractint's colour index of each
// point, which looks up its colour in an indexed colour map.
#ifndef VINTAREX_OUTPUT_FRACTINT_COLORS_H_
#define VINTAREX_OUTPUT_FRACTINT_COLORS_H_

#include <cstdint>
#include <optional>
#include <string>

#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "output/iteration_plan.h"
#include "output/pattern_count.h"

/// The names the pigment calls: the pattern's value, and the colour-map
/// value of that value; and the log map's staircase.
constexpr const char* kCountFunction = "vintarex_count";
constexpr const char* kColorFunction = "vintarex_color";
constexpr const char* kIndexFunction = "vintarex_index";
constexpr const char* kInsidePatternFunction = "vintarex_in_pattern";

/// The declarations, local to the include file, of `kCountFunction` (the
/// pattern `pattern`, e.g. "mandel 149", read as a function) and of
/// `kColorFunction`, which gives (index + 0.5) / 256 for Fractint's colour
/// index of each count under `rule`, and of the inside.
std::string color_functions(const std::string& pattern,
                            const PatternCount& count, const ColorRule& rule);

/// The declarations of Fractint's colours and what the pigment's
/// `function { }` calls.
struct ColorFunctions {
  std::string declarations;
  std::string pigment_function;
};

/// The functions that give every point Fractint's colour from the pattern
/// `pattern` (as the pigment writes it, e.g. "mandel 149") and its count.
ColorFunctions pattern_colour_functions(const std::string& pattern,
                                        const PatternCount& count,
                                        const ColorRule& rule,
                                        bool reads_escape, double c_re,
                                        double c_im);

/// The functions that give every point Fractint's colour from its orbit
/// written out by `plan`; without an orbit, the inside colour everywhere.
/// A point inside the pattern `inside_by`, where there is one, takes the
/// inside colour at once.
ColorFunctions orbit_colour_functions(
    const Orbit* orbit, const IterationPlan& plan, const ColorRule& rule,
    const std::optional<std::string>& inside_by = std::nullopt);

#endif  // VINTAREX_OUTPUT_FRACTINT_COLORS_H_
