// The contact sheet of a whole parameter file: a POV-Ray scene that shows
// every converted texture on a tile, with its entry's name under it.
#ifndef VINTAREX_OUTPUT_CONTACT_SHEET_H_
#define VINTAREX_OUTPUT_CONTACT_SHEET_H_

#include <cstddef>
#include <string>
#include <vector>

#include "output/pov_string.h"
#include "settings/output_names.h"

/// The identifier of the macro the sheet declares for its tiles; no include
/// file the sheet includes may declare it.
constexpr const char* kSheetMacro = "vintarex_tile";

/// One tile: the include file and pigment of an entry, and its name.
struct SheetTile {
  std::string entry;
  OutputNames names;
  bool picture = false;  // the pigment shows a picture
};

/// The file name of the contact sheet of the parameter file `filename`: its
/// own name without the extension, then "_sheet.pov".
std::string sheet_filename(const std::string& filename);

/// The scene: it includes every tile's include file and shows its pigment
/// over the window of `xwindow` by `ywindow` the views were mapped onto, in
/// rows of a grid that fills a 4:3 picture best; any picture size shows the
/// whole grid. `parameter_filename` is named in its comments. Pictures are
/// read with the sheet's gamma, so that their colours are those of the
/// colour maps.
std::string contact_sheet_text(const std::string& parameter_filename,
                               const std::vector<SheetTile>& tiles,
                               float xwindow, float ywindow);

#endif  // VINTAREX_OUTPUT_CONTACT_SHEET_H_
