// An entry of a type that Fractint draws point by point, read for the
// include file: the picture to draw, or for a Lyapunov picture the orbit
// written out as functions, with what the conversion tells of it.
#ifndef VINTAREX_CONVERSION_DRAWN_VIEW_H_
#define VINTAREX_CONVERSION_DRAWN_VIEW_H_

#include <optional>
#include <string>

#include "base/diagnostics.h"
#include "base/error.h"
#include "base/text_file.h"
#include "drawing/drawn_entry.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "fractint/drawn_types.h"
#include "fractint/entry.h"
#include "settings/search_places.h"
#include "settings/settings.h"

/// The drawn type of an entry that the conversion draws: a type of the
/// drawing module, or passes=o of a type whose orbit is known.
std::optional<DrawnType> converted_drawn_type(const fractint::Entry& entry);

/// How an entry of a drawn type is shown.
struct DrawnView {
  DrawnEntry entry;  // its view, and the picture to draw
  int32_t maxiter = 150;
  // A Lyapunov picture that is a function of the point: its orbit, and the
  // rule it is written out under; the include then shows no picture.
  std::optional<Orbit> orbit;
  std::optional<ColorRule> rule;
};

/// What reading a drawn entry takes from the settings.
struct DrawnSettings {
  int32_t maxiter = 0;         // mi: the iteration limit, 0 for the entry's
  bool palette_given = false;  // cf: the palette is the user's own
  ImageSize screen;            // is=: the screen a formula's scrnpix follows
};

/// Reads the entry `entry` of drawn type `type` under `settings`,
/// finding the IFS file it names (beside the parameter file, then in `fp`,
/// then as ifs:NAME in the parameter file of `folders`) through
/// `read_file`; or the
/// error of an IFS that cannot be found or read, a parameter Fractint
/// refuses, or a formula that cannot be used. Why the picture may differ
/// from Fractint's is told in `notes`.
Result<DrawnView> drawn_view(const fractint::Entry& entry, DrawnType type,
                             const DrawnSettings& settings,
                             const FractintFolders& folders,
                             const FileReader& read_file, Diagnostics& notes);

#endif  // VINTAREX_CONVERSION_DRAWN_VIEW_H_
