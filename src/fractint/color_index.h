// Fractint's palette index for a point of an escape-time picture: from its
// escape count and where its orbit escaped, or the inside colour for a point
// that never escapes.
#ifndef VINTAREX_FRACTINT_COLOR_INDEX_H_
#define VINTAREX_FRACTINT_COLOR_INDEX_H_

#include <cstdint>
#include <optional>

#include "fractint/bailout.h"
#include "fractint/coloring_options.h"
#include "fractint/corners.h"
#include "fractint/log_map.h"
#include "fractint/outside_color.h"

/// The constants distest= compares an escape's distance estimate with,
/// from the view: the threshold below which a point is on the set, the
/// width of a band of the colours it gives from N = 2 up, and the
/// derivative past which the orbit stops.
struct DistanceConstants {
  double threshold = 0;
  double band_width = 1;
  double too_big = 0;
};

/// How Fractint finds the colour index of each point of one entry at one
/// iteration limit.
struct ColorRule {
  int32_t maxiter = 150;
  std::optional<LogMap> log_map;  // none without logmap=
  InsideRule inside;
  // The palette index of the inside where it is one colour (inside=N,
  // maxiter, or the potential's), 0 to 255.
  int inside_index = 1;
  OutsideRule outside;
  int32_t decomp = 0;                  // 0 for none
  std::optional<Potential> potential;  // none without potential=
  Bailout bailout;  // in force: potential='s bailout when it sets one
  // biomorph=: the index of an escape whose z has a part within the root
  // of the bailout, -1 for none.
  int32_t biomorph = -1;
  double proximity = 0.01;  // of inside=epsiloncross and fmod, outside=fmod
  int32_t periodicity = 1;  // 0: no check; below 0: caught points colour 7
  DistanceEstimate distest;
  DistanceConstants distance;  // of the view, where distest= is set
  bool finattract = false;
  // How Fractint draws the picture: the order of its pixels, and the colour
  // boundary tracing and tesseral fill regions with (-1: their own).
  Passes passes = Passes::kGuessing;
  int32_t fillcolor = -1;
  // Fractint's general loop, which a bailout test other than mod, decomp=,
  // biomorph= from 0 up, an inside mode, outside=tdis or fmod and distest=
  // select, also tests a Julia set's first step, an escape there coloured as at
  // count 1.
  bool general_loop = false;
  // logmap=2: the log map starts at the least count that escapes on the
  // border of the picture, which a drawing of the view finds (see
  // with_border_log_map); until then at none. The entry's release and inside
  // rule make the map and the inside colour anew.
  bool border_log_map = false;
  int32_t release = 0;
};

/// `rule` with its border log map started at `least_count`, the least
/// count that escapes on the border of the picture (0 for none), as
/// logmap=N starts it at N, and the inside colour that follows; `rule`
/// itself without a border log map.
ColorRule with_border_log_map(ColorRule rule, int64_t least_count);

/// The rule for an entry's colouring items and iteration limit; the
/// distance constants are left for distance_constants().
ColorRule color_rule(const ColoringOptions& options, int32_t maxiter);

/// The bailout distest= raises the orbit's to.
constexpr double kDistanceBailout = 535.5;

/// The bailout in force under distest=: `bailout`, raised to 535.5 unless
/// N is 0 or 1.
double distance_bailout(const DistanceEstimate& distest, double bailout);

/// distest='s constants for the view `corners` on a screen whose height is
/// `aspect` times its width, under the bailout in force.
DistanceConstants distance_constants(const DistanceEstimate& distest,
                                     const Corners& corners, double aspect,
                                     double bailout);

/// Whether the rule colours an escaped point by its count alone, with the
/// bailout the patterns use: the test mod against 4.
bool colours_by_count(const ColorRule& rule);

/// Whether Fractint's colour of an escaped point depends on the z that
/// escaped, not on its count alone.
bool colours_by_escaping_z(const ColorRule& rule);

/// Whether the inside is coloured by the orbit (an inside mode) rather
/// than in one colour.
bool colours_inside_by_orbit(const ColorRule& rule);

/// Whether a potential, which colours the inside in one colour, leaves
/// epsiloncross's crossings their own colours.
bool colours_crossings(const ColorRule& rule);

/// Fractint's palette holds 256 colours: an index of 256 or more wraps to
/// ((index - 1) mod 255) + 1, so that colour 0 appears only where asked
/// for; an index below 0 gives the low byte of its magnitude.
int wrap_color_index(int64_t index);

/// The palette index of an escaped point with escape count n (1 up to
/// maxiter - 1): n through the log map, then wrapped.
int escape_color_index(const ColorRule& rule, int64_t count);

/// The palette index of a point the inside mode colours `raw`: through the
/// log map, then wrapped; the one inside colour where there is no mode.
int inside_color_index(const ColorRule& rule, int64_t raw);

/// What the orbit gives an escape's colour besides its count and z.
struct EscapeValues {
  double outside_value = 0;  // outside=tdis and fmod: the orbit's value
  double distance = 0;       // distest=: the distance estimate
  bool attracted = false;    // stopped at a finite attractor
};

/// Which of the escape values the rule reads.
struct EscapeValuesRead {
  bool outside_value = false;
  bool distance = false;
  bool attracted = false;
};
EscapeValuesRead escape_values_read(const ColorRule& rule);

/// The palette index of a point whose orbit escaped at `count` with
/// z = x + iy: potential=, else outside=, distest=, decomp= or biomorph=,
/// outside=N (not at an attractor), then the log map (not for outside=N),
/// then wrapped.
int escaped_color_index(const ColorRule& rule, int64_t count, double x,
                        double y, const EscapeValues& values = {});

/// The index biomorph= gives an escape with a part of z within the root of
/// the bailout.
int32_t biomorph_index(const ColorRule& rule);

#endif  // VINTAREX_FRACTINT_COLOR_INDEX_H_
