#include "run/run.h"

#include "colormap/color_table_loader.h"
#include "colormap/node_reduction.h"
#include "fractint/entry_fields.h"
#include "fractint/entry_reader.h"
#include "output/include_file.h"
#include "output/redeclaration_file.h"
#include "placement/manual_view.h"
#include "placement/transformation.h"
#include "run/banner.h"
#include "run/display.h"
#include "run/usage.h"
#include "settings/paths.h"
#include "settings/settings_check.h"

namespace {

// Reads the entry and its palette and places the view; returns the exit
// status of the first stage that cannot go on, or 0.
int convert_entry(Record& r) {
  if (get_parameter(r.settings, r.entry, r.out) != kEntryFound) {
    return kExitInputMissing;
  }
  return convert_parameter_text(r);
}

}  // namespace

int convert_parameter_text(Record& r) {
  Settings& s = r.settings;
  get_corners(s, r.entry, r.out);
  get_maxiter(s, r.entry);
  get_fractal_type(r.entry.parameter_text, r.entry.type, r.out);
  r.colormap_filename_ret = get_colormap_filename(s, r.entry, r.out);
  int colormap_ret =
      get_colormap(r.colormap_filename_ret, r.entry, r.colors, r.out);
  if (colormap_ret != kColormapLoaded) return colormap_ret;
  make_colormap(r.colors, s, r.out);
  return calculate_transformation(r.entry.corners, s, r.placement, r.out);
}

int run(Record& r) {
  Settings& s = r.settings;
  if (asks_for_help(r.commandlineparms)) {
    print_usage(r.out);
    return kExitOk;
  }
  if (asks_for_version(r.commandlineparms)) {
    print_version(r.out);
    return kExitOk;
  }
  get_ini_filename(s, r.commandlineparms);
  get_initialization_parameters(s, r.commandlineparms, r.out);
  if (int refused = check_settings(s, r.out)) {
    std::fflush(r.out);
    return refused;
  }
  if (s.ab_flag != 0) print_about(r.out);
  get_paths(s);

  int status =
      is_manual_view(s) ? do_width_mag_transformation(r) : convert_entry(r);
  if (status == kExitOk) status = write_include_file(r);
  if (status == kExitOk && s.wt_flag != 0) {
    status = write_vintarex_inc_file(s, r.out);
  }
  if (status == kExitOk && s.do_flag != 0) {
    type_include_file(s.texture_file, r.out);
  }
  std::fflush(r.out);
  return status;
}
