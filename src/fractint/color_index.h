// Fractint's palette index for a point of an escape-time picture: from its
// escape count and where its orbit escaped, or the inside colour for a point
// that never escapes.
#ifndef VINTAREX_FRACTINT_COLOR_INDEX_H_
#define VINTAREX_FRACTINT_COLOR_INDEX_H_

#include <cstdint>
#include <optional>

#include "fractint/bailout.h"
#include "fractint/coloring_options.h"
#include "fractint/log_map.h"
#include "fractint/outside_color.h"

/// How Fractint finds the colour index of each point of one entry at one
/// iteration limit.
struct ColorRule {
  int32_t maxiter = 150;
  std::optional<LogMap> log_map;  // none without logmap=
  int inside_index = 1;           // palette index of the inside, 0 to 255
  OutsideRule outside;
  int32_t decomp = 0;                  // 0 for none
  std::optional<Potential> potential;  // none without potential=
  Bailout bailout;  // in force: potential='s bailout when it sets one
  // biomorph=: the index of an escape whose z has a part within the root
  // of the bailout, -1 for none.
  int32_t biomorph = -1;
  // Fractint's general loop, which a bailout test other than mod, decomp=,
  // biomorph= or an inside mode select, also tests a Julia set's first step
  // (see first_step_by_z).
  bool general_loop = false;
  // logmap=2: the log map starts at the least count that escapes on the
  // border of the picture, which a drawing of the view finds (see
  // with_border_log_map); until then at none. The entry's release and inside
  // rule make the map and the inside colour anew.
  bool border_log_map = false;
  int32_t release = 0;
  InsideRule inside;
};

/// `rule` with its border log map started at `least_count`, the least
/// count that escapes on the border of the picture (0 for none), as
/// logmap=N starts it at N, and the inside colour that follows; `rule`
/// itself without a border log map.
ColorRule with_border_log_map(ColorRule rule, int64_t least_count);

/// The rule for an entry's colouring items and iteration limit. An inside
/// mode no pattern shows is given Fractint's default inside colour, 1.
ColorRule color_rule(const ColoringOptions& options, int32_t maxiter);

/// Whether the rule colours an escaped point by its count alone, with the
/// bailout the patterns use: the test mod against 4.
bool colours_by_count(const ColorRule& rule);

/// Whether Fractint's colour of an escaped point depends on the z that
/// escaped, not on its count alone.
bool colours_by_escaping_z(const ColorRule& rule);

/// Fractint's palette holds 256 colours: an index of 256 or more wraps to
/// ((index - 1) mod 255) + 1, so that colour 0 appears only where asked
/// for. Indices below 0 give 0.
int wrap_color_index(int64_t index);

/// The palette index of an escaped point with escape count n (1 up to
/// maxiter - 1): n through the log map, then wrapped.
int escape_color_index(const ColorRule& rule, int64_t count);

/// The palette index of a point whose orbit escaped at `count` with
/// z = x + iy: potential=, else outside= and decomp= or biomorph=, then the
/// log map (not for outside=N), then wrapped.
int escaped_color_index(const ColorRule& rule, int64_t count, double x,
                        double y);

/// Whether the general loop colours a Julia set's escape at its first step
/// by that z1, as any escape under decomp= or biomorph=; else the escape
/// there is coloured 1.
bool first_step_by_z(const ColorRule& rule);

#endif  // VINTAREX_FRACTINT_COLOR_INDEX_H_
