#include "conversion/drawn_view.h"

#include <cctype>

#include "conversion/formula_orbit.h"
#include "drawing/lyapunov_orbit.h"
#include "fractint/coloring_options.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"
#include "fractint/type_orbit.h"
#include "fractint/type_registry.h"
#include "settings/search_places.h"

namespace {

// Fractint's own IFS file, whose fern it draws without the file.
constexpr const char* kFractintIfs = "fractint.ifs";

std::string lower(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// A file named with DOS directories (c:\ifs\my.ifs) is looked for by its
// own name.
std::string own_name(const std::string& name) {
  size_t cut = name.find_last_of("\\:");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

// The maps of the IFS the entry names: in its IFS file, where palettes are
// looked for, then as ifs:NAME in the parameter file; Fractint's fern when
// its own file is not found.
Result<IfsMaps> entry_ifs(const FractintFolders& folders,
                          const fractint::Entry& entry,
                          const FileReader& read_file, Diagnostics& notes) {
  std::string file = own_name(entry.ifsfile.value_or(kFractintIfs));
  std::string name = entry.ifs.value_or("fern");
  std::vector<SearchPlace> places = fractint_file_places(folders, file, true);
  // The IFS in one file: nothing when the file or the IFS is not there.
  auto in_file =
      [&](const std::string& path,
          const std::string& entry) -> Result<std::optional<IfsMaps>> {
    std::optional<std::string> content = read_file(path);
    if (!content) return std::optional<IfsMaps>{};
    Result<std::optional<IfsMaps>> maps = read_ifs(*content, entry);
    if (!maps.ok()) {
      return Error{Failure::kInputMissing,
                   "\n" + path + ": " + maps.error().message + ".\n"};
    }
    return maps;
  };
  for (const SearchPlace& place : places) {
    auto maps = in_file(place.path, name);
    if (!maps.ok()) return maps.error();
    if (maps.value()) return std::move(*maps.value());
  }
  auto saved = in_file(folders.parameter_file, "ifs:" + name);
  if (!saved.ok()) return saved.error();
  if (saved.value()) return std::move(*saved.value());
  if (lower(file) == kFractintIfs && lower(name) == "fern") {
    tell(notes, "\nThe IFS file " + file +
                    " was not found: Fractint's own fern is drawn.\n");
    return IfsMaps{fractint_fern(), {}};
  }
  return Error{Failure::kInputMissing,
               "\nThe IFS " + name + " of " + file + " was not found\n",
               looked_in_text(places,
                              "fp=FOLDER sets the folder looked in after "
                              "the parameter file's; Fractint also saves "
                              "IFS in parameter files as ifs:NAME.")};
}

// The type whose orbits a drawn entry plots: its own, or the one its drawn
// type plots (popcornjul's for popcorn), with the entry's params= or that
// type's defaults.
FractalType plotted_type(const fractint::Entry& entry, DrawnType drawn) {
  FractalType type = read_fractal_type(entry);
  const char* plotted = drawn_type_row(drawn).plotted_type;
  if (!plotted) return type;
  fractint::Entry other;
  other.type = plotted;
  FractalType orbits = read_fractal_type(other);
  type.row = orbits.row;
  type.formula = orbits.formula;
  if (!entry.params) type.params = orbits.params;
  return type;
}

// The orbit of an escape-time entry's type, for its orbit picture.
Result<Orbit> escape_orbit(const FractintFolders& folders,
                           const fractint::Entry& entry, DrawnType drawn,
                           const Corners& corners, int32_t maxiter,
                           const ColorRule& rule, const FileReader& read_file,
                           Diagnostics& notes) {
  FractalType type = plotted_type(entry, drawn);
  if (type.formula == Formula::kFormula) {
    return formula_orbit(folders, entry, corners, maxiter, read_file, notes);
  }
  TypeFormula formula = type_formula(
      read_type_entry(entry,
                      type.row ? type : read_fractal_type(fractint::Entry{}),
                      corners),
      rule);
  notes.insert(notes.end(), formula.diagnostics.begin(),
               formula.diagnostics.end());
  return type_orbit(formula);
}

// Tells why the picture may differ from Fractint's.
void report(const std::vector<std::string>& why, Diagnostics& notes) {
  for (const std::string& reason : why) {
    differs(
        notes, reason,
        "\nThe texture may differ from Fractint's picture: " + reason + ".\n");
  }
}

}  // namespace

std::optional<DrawnType> converted_drawn_type(const fractint::Entry& entry) {
  std::optional<DrawnType> type = entry_drawn_type(entry);
  if (type == DrawnType::kOrbits &&
      read_fractal_type(entry).formula == Formula::kNone) {
    return std::nullopt;
  }
  return type;
}

Result<DrawnView> drawn_view(const fractint::Entry& entry, DrawnType type,
                             const DrawnSettings& settings,
                             const FractintFolders& folders,
                             const FileReader& read_file, Diagnostics& notes) {
  DrawnView view;
  view.maxiter = fractint::maxiter_in_force(entry, settings.maxiter);
  Result<ColoringOptions> options = read_coloring_options(entry);
  if (!options.ok()) return options.error();
  ColorRule rule = color_rule(options.value(), view.maxiter);
  DrawnContext context;
  context.corners = fractint::view_corners(entry);
  context.maxiter = view.maxiter;
  context.inside_index = rule.inside_index;
  context.palette_given = settings.palette_given;
  if (is_ifs(type)) {
    Result<IfsMaps> maps = entry_ifs(folders, entry, read_file, notes);
    if (!maps.ok()) return maps.error();
    context.ifs_maps = std::move(maps.value());
  }
  if (type == DrawnType::kOrbits || type == DrawnType::kPopcorn) {
    Result<Orbit> orbit =
        escape_orbit(folders, entry, type, context.corners.value_or(Corners{}),
                     view.maxiter, rule, read_file, notes);
    if (!orbit.ok()) return orbit.error();
    context.orbit = std::move(orbit.value());
  }
  Result<DrawnEntry> drawn = read_drawn_entry(entry, type, context);
  if (!drawn.ok()) return drawn.error();
  view.entry = std::move(drawn.value());
  report(view.entry.warnings, notes);
  if (const auto* run = std::get_if<LyapunovRun>(&view.entry.run)) {
    if (lyapunov_per_pixel(run->params)) {
      view.orbit = lyapunov_orbit(*run);
      view.rule = lyapunov_rule(*run);
    }
  }
  return view;
}
