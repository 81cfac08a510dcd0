#include "run/naming_plan.h"

#include "fractint/color_source.h"
#include "output/contact_sheet.h"
#include "output/picture_pigment.h"
#include "output/redeclaration_file.h"
#include "run/whole_file.h"

namespace {

// Who holds the names the run writes besides the include files.
const char kConverter[] = "vintarex itself";

TakenNames converters_names() {
  TakenNames taken;
  taken.files[kVintarexIncFilename] = kConverter;
  taken.identifiers["vintarex"] = kConverter;
  taken.identifiers[kSheetMacro] = kConverter;
  return taken;
}

// A colour map declared on its own takes an identifier of the run as well.
void name_colormap(PlannedEntry& p, TakenNames& taken) {
  if (p.settings.colormap_inside || !p.entry.entry) return;
  Diagnostics unused;
  ColorSource source =
      entry_color_source(*p.entry.entry, palette_choice(p.settings), unused);
  std::string wanted = colormap_name(p.settings.pov_colormap_name,
                                     p.names.pov_texture_name, source);
  std::string given =
      take_colormap_name(taken, wanted, p.entry.name, p.renamings);
  if (given != wanted) p.settings.pov_colormap_name = given;
}

void name_view(PlannedEntry& p, IncludeNaming naming, TakenNames& taken) {
  const std::string& name = p.entry.name;
  p.settings.parameter_name = name;
  OutputNames wanted = derive_output_names(p.settings, naming);
  // Any view may turn out to be drawn into a picture named after its
  // include file, which no other file of the run may be.
  p.names.texture_include_filename = take_file_name(
      taken, wanted.texture_include_filename, picture_name, name, p.renamings);
  p.names.pov_texture_name =
      take_pigment_name(taken, wanted.pov_texture_name, name, p.renamings);
  name_colormap(p, taken);
}

}  // namespace

std::vector<PlannedEntry> plan_names(const Settings& settings,
                                     const std::vector<ListedEntry>& entries,
                                     bool whole_file, IncludeNaming naming) {
  TakenNames taken = converters_names();
  std::vector<PlannedEntry> plans;
  for (const ListedEntry& entry : entries) {
    PlannedEntry p{entry, definition_of(entry.name), settings, {}, {}};
    if (p.defines.empty() || !whole_file) name_view(p, naming, taken);
    plans.push_back(std::move(p));
  }
  return plans;
}
