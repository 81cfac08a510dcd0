// The files each run writes together, as batches: those of a converted view
// (its include file and the picture it shows), and vintarex.inc and the
// contact sheet.
#ifndef VINTAREX_RUN_RUN_FILES_H_
#define VINTAREX_RUN_RUN_FILES_H_

#include <string>
#include <vector>

#include "base/error.h"
#include "conversion/conversion.h"
#include "drawing/draw_control.h"
#include "output/contact_sheet.h"
#include "output/file_batch.h"
#include "settings/output_names.h"
#include "settings/settings.h"

/// The include file of `conversion`, appended to with `ta`, and the picture
/// it shows, drawn, as one batch; the error of a picture that cannot be
/// encoded, or that would be the include file itself (ti=NAME.png), which
/// is refused, as the include file would be lost. The picture is drawn
/// under `control`.
Result<FileBatch> view_files(const Settings& settings,
                             const Conversion& conversion,
                             const DrawControl& control = DrawControl{});

/// Adds vintarex.inc, in pp, re-declaring the pigment of `names`.
void add_vintarex_inc(FileBatch& batch, const Settings& settings,
                      const OutputNames& names);

/// Adds the contact sheet at `path` that shows `tiles`.
void add_contact_sheet(FileBatch& batch, const Settings& settings,
                       const std::string& path,
                       const std::vector<SheetTile>& tiles);

#endif  // VINTAREX_RUN_RUN_FILES_H_
