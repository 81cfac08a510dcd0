// How a pigment of an include file turns pattern values into colours: its
// frequency, phase and colour map, read from the file's text.
#ifndef VINTAREX_TESTING_PIGMENT_COLORING_H_
#define VINTAREX_TESTING_PIGMENT_COLORING_H_

#include <optional>
#include <string>
#include <vector>

/// A colour with channels from 0 to 1.
struct Color {
  double r = 0, g = 0, b = 0;
};

/// One `[ value color rgbf < r, g, b, f > ]` entry of a colour map.
struct ColorMapEntry {
  double value = 0;
  Color color;
};

/// The colouring items of a pigment.
struct PigmentColoring {
  double frequency = 1;
  double phase = 0;
  std::vector<ColorMapEntry> color_map;  // in the order written
};

/// Reads the frequency, phase and colour map (written inside the pigment or
/// declared on its own and named) of the last `#declare NAME = pigment`
/// of `text`; nothing when the pigment or a colour map is missing or does not
/// read as expected. Frequencies may be products (`0.4*2`).
std::optional<PigmentColoring> read_pigment_coloring(const std::string& text,
                                                     const std::string& name);

/// The colour the ray tracer gives a pattern value: frequency and phase are
/// applied, the result is wrapped by fmod(v, 1.00001) into [0, 1.00001), and
/// the colour map is interpolated linearly, holding its end colours outside.
Color color_at(const PigmentColoring& coloring, double value);

#endif  // VINTAREX_TESTING_PIGMENT_COLORING_H_
