// The texture include file: a comment header, an optional colour-map
// declaration and the pigment the conversion chose, written as it stands.
#ifndef VINTAREX_OUTPUT_INCLUDE_FILE_H_
#define VINTAREX_OUTPUT_INCLUDE_FILE_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "base/error.h"
#include "colormap/color_map.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "fractint/color_source.h"
#include "fractint/symmetry.h"
#include "output/iteration_plan.h"
#include "output/pattern_count.h"
#include "output/picture_pigment.h"
#include "output/scene_object.h"
#include "placement/manual_view.h"
#include "placement/placement.h"
#include "settings/output_names.h"

/// POV-Ray's mandel or julia pattern, as the pigment names it.
struct PovPattern {
  bool julia = false;
  double c_re = 0, c_im = 0;  // julia: its c
  int exponent = 2;
  int32_t iterations = 0;
};

/// The usual texture: the pattern's value through the colour map, at the
/// placement's frequency and phase.
struct ClassicPigment {
  PovPattern pattern;
};

/// Fractint's colours from the pattern's count and, where `reads_escape`,
/// from the z that escaped; an indexed colour map looks each index up.
/// Each point shows the colour of the point `mirror` maps it to.
struct PatternColours {
  PovPattern pattern;
  PatternCount count;
  ColorRule rule;
  bool reads_escape = false;
  Mirror mirror;
};

/// Fractint's colours from its orbit written out; without an orbit no
/// count escapes, and the view is inside everywhere. Each point shows the
/// colour of the point `mirror` maps it to.
struct OrbitColours {
  std::optional<Orbit> orbit;
  IterationPlan plan;  // how the orbit is written out
  ColorRule rule;
  Mirror mirror;
};

/// What the pigment shows.
using Pigment =
    std::variant<ClassicPigment, PatternColours, OrbitColours, PictureFile>;

/// A parameter entry, as the header names it.
struct EntryOrigin {
  std::string entry;  // the entry's name
  std::string file;   // its parameter file, as the settings name it
  // A Julia set's type= and c, for a line of their own.
  std::optional<std::string> julia_type;
  double c_re = 0, c_im = 0;
  // params= of an orbit written out or counted: numbers of the file, and so
  // checked as the others.
  std::optional<std::array<double, 2>> params;
};

/// What one include file declares and tells of its origin.
struct IncludeFile {
  std::string path;  // where the file is written, named in messages
  OutputNames names;
  std::string colormap_name;
  std::variant<EntryOrigin, ManualView> origin;
  ColorSource colors;
  ColorMap color_map;
  Placement placement;
  Pigment pigment;
  std::optional<SceneObject> object;  // NAME_object, where asked for
  std::string start_time;  // the "updated:" text, ending in a line feed
};

/// How the include text is laid out, as the settings ask.
struct IncludeStyle {
  bool header = true;             // ih: the comment header
  bool colormap_inside = true;    // ce: the colour map inside the pigment
  float phase = 0.0f;             // ph, added to the placement's
  float frequency_factor = 1.0f;  // ff
  float xwindow = 2.0f, ywindow = 1.5f;  // the window the view is placed on
};

/// The picture the include file shows, if any.
const PictureFile* shown_picture(const IncludeFile& file);

/// The colour-map block: one line for each node.
std::string write_colormap(const ColorMap& map);

/// The whole text of the include file, or the error that names the first
/// number in it that is not finite.
Result<std::string> include_text(const IncludeFile& file,
                                 const IncludeStyle& style);

#endif  // VINTAREX_OUTPUT_INCLUDE_FILE_H_
