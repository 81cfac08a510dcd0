// Fractint's palette index for a point of an escape-time picture: from its
// escape count, or the inside colour for a point that never escapes.
#ifndef VINTAREX_FRACTINT_COLOR_INDEX_H_
#define VINTAREX_FRACTINT_COLOR_INDEX_H_

#include <cstdint>
#include <optional>

#include "fractint/coloring_options.h"
#include "fractint/log_map.h"

/// The colouring of one entry at one iteration limit.
struct ColorRule {
  int32_t maxiter = 150;
  std::optional<LogMap> log_map;  // none without logmap=
  int inside_index = 1;           // palette index of the inside, 0 to 255
};

/// The rule for an entry's colouring items and iteration limit. An inside
/// mode no pattern shows is given Fractint's default inside colour, 1.
ColorRule color_rule(const ColoringOptions& options, int32_t maxiter);

/// Fractint's palette holds 256 colours: an index of 256 or more wraps to
/// ((index - 1) mod 255) + 1, so that colour 0 appears only where asked
/// for. Indices below 0 give 0.
int wrap_color_index(int64_t index);

/// The palette index of an escaped point with escape count n (1 up to
/// maxiter - 1): n through the log map, then wrapped.
int escape_color_index(const ColorRule& rule, int64_t count);

#endif  // VINTAREX_FRACTINT_COLOR_INDEX_H_
