// The texture include file: a comment header, an optional colour-map
// declaration and the pigment on POV-Ray's mandel or julia pattern.
#ifndef VINTAREX_OUTPUT_INCLUDE_FILE_H_
#define VINTAREX_OUTPUT_INCLUDE_FILE_H_

#include <cstdint>
#include <optional>
#include <string>

#include "base/error.h"
#include "colormap/color_map.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "fractint/color_source.h"
#include "fractint/fractal_type.h"
#include "output/picture_pigment.h"
#include "placement/manual_view.h"
#include "placement/placement.h"
#include "settings/output_names.h"
#include "settings/settings.h"

/// What one include file declares and tells of its origin.
struct IncludeFile {
  std::string path;  // where the file is written, named in messages
  OutputNames names;
  std::string colormap_name;
  std::optional<ManualView> manual_view;  // none: the entry `pn` of `pf`
  FractalType type;
  ColorSource colors;
  ColorMap color_map;
  Placement placement;
  int32_t maxiter = 0;  // the iteration limit in force
  // fc=y: each point gets Fractint's colour index under this rule, from an
  // indexed colour map; none: the pattern's value wraps through the map.
  std::optional<ColorRule> fractint_colors;
  // With fc=y, the orbit written out where no pattern draws the view.
  std::optional<Orbit> orbit;
  // With fc=y, the picture of a type drawn as Fractint draws it, which the
  // pigment shows instead of a pattern.
  std::optional<PictureFile> picture;
  std::string start_time;  // the "updated:" text, ending in a line feed
};

/// The colour-map block: one line for each node.
std::string write_colormap(const ColorMap& map);

/// The whole text of the include file, or the error that names the first
/// number in it that is not finite.
Result<std::string> include_text(const IncludeFile& file,
                                 const Settings& settings);

#endif  // VINTAREX_OUTPUT_INCLUDE_FILE_H_
