// The conversion of one view into the text of an include file, stage by
// stage: the entry's items, the palette, the colour map, the placement and
// the include text. It reads palette files through the reader it is given
// and writes no file.
#ifndef VINTAREX_CONVERSION_CONVERSION_H_
#define VINTAREX_CONVERSION_CONVERSION_H_

#include <string>
#include <variant>

#include "base/diagnostics.h"
#include "base/error.h"
#include "base/text_file.h"
#include "colormap/palette.h"
#include "conversion/colour_map.h"
#include "fractint/color_source.h"
#include "fractint/entry.h"
#include "output/include_file.h"
#include "placement/manual_view.h"
#include "settings/output_names.h"
#include "settings/settings.h"

/// The view to convert: a parameter entry, or a view given by its centre.
using View = std::variant<fractint::Entry, ManualView>;

/// A converted view: what the include file declares, and its text.
struct Conversion {
  IncludeFile file;
  std::string text;
};

/// What a conversion gives: what it told in the order it arose, that
/// before a failure included, and the converted view or the error that
/// stopped the conversion.
struct ConversionReport {
  Diagnostics diagnostics;
  Result<Conversion> result;
  // Whether the texture shows Fractint's picture: fc=y drew the type from
  // its own iteration, and nothing told names anything it shows otherwise.
  bool exact = false;
};

/// Converts `view` under `settings` (which have been checked) into an
/// include file named by `names`; `start_time` is the text of its
/// "updated:" line.
ConversionReport convert(const Settings& settings, const OutputNames& names,
                         const View& view, const FileReader& read_palette,
                         const std::string& start_time);

#endif  // VINTAREX_CONVERSION_CONVERSION_H_
