#include "conversion/drawn_view.h"

#include <cctype>

#include "conversion/formula_orbit.h"
#include "drawing/lyapunov_orbit.h"
#include "fractint/coloring_options.h"
#include "fractint/entry_item.h"
#include "fractint/entry_items.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"
#include "fractint/type_orbit.h"
#include "settings/paths.h"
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
Result<IfsMaps> entry_ifs(const Settings& settings, const std::string& text,
                          const FileReader& read_file, Messages& messages) {
  std::string file =
      own_name(item_value(text, "ifsfile").value_or(kFractintIfs));
  std::string name = item_value(text, "ifs").value_or("fern");
  std::vector<SearchPlace> places = fractint_file_places(settings, file, true);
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
  auto saved = in_file(parameter_file(settings), "ifs:" + name);
  if (!saved.ok()) return saved.error();
  if (saved.value()) return std::move(*saved.value());
  if (lower(file) == kFractintIfs && lower(name) == "fern") {
    messages.push_back("\nThe IFS file " + file +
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

// The type whose orbits a drawn entry plots: its own, but popcornjul's for
// popcorn, with the entry's params= or popcornjul's defaults.
FractalType plotted_type(const std::string& text, DrawnType drawn) {
  FractalType type = read_fractal_type(text);
  if (drawn != DrawnType::kPopcorn) return type;
  FractalType julia = read_fractal_type("type=popcornjul");
  type.row = julia.row;
  type.formula = julia.formula;
  if (!item_value(text, "params")) type.params = julia.params;
  return type;
}

// The orbit of an escape-time entry's type, for its orbit picture.
Result<Orbit> escape_orbit(const Settings& settings, const std::string& text,
                           DrawnType drawn, const Corners& corners,
                           int32_t maxiter, const ColoringOptions& options,
                           const FileReader& read_file, Messages& messages,
                           Messages& warnings) {
  FractalType type = plotted_type(text, drawn);
  if (type.formula == Formula::kFormula) {
    return formula_orbit(settings, text, corners, maxiter, read_file, messages,
                         warnings);
  }
  TypeEntry entry =
      read_type_entry(text, type.row ? type : read_fractal_type(""), corners);
  // The orbit escapes at the type's own bailout, as its picture does.
  const ColorRule own = type_color_rule(options, maxiter, entry);
  TypeFormula formula = type_formula(entry, own);
  messages.insert(messages.end(), formula.messages.begin(),
                  formula.messages.end());
  warnings.insert(warnings.end(), formula.differences.begin(),
                  formula.differences.end());
  return type_orbit(formula, own);
}

// Tells why the picture may differ from Fractint's.
void report(const std::vector<std::string>& why, Messages& messages,
            Messages& warnings) {
  for (const std::string& reason : why) {
    messages.push_back(
        "\nThe texture may differ from Fractint's picture: " + reason + ".\n");
    warnings.push_back(reason);
  }
}

}  // namespace

std::optional<DrawnType> converted_drawn_type(const std::string& entry_text) {
  std::optional<DrawnType> type = drawn_type(entry_text);
  if (type == DrawnType::kOrbits &&
      read_fractal_type(entry_text).formula == Formula::kNone) {
    return std::nullopt;
  }
  return type;
}

Result<DrawnView> drawn_view(const Settings& settings,
                             const std::string& entry_text, DrawnType type,
                             const FileReader& read_file, Messages& messages,
                             Messages& warnings) {
  DrawnView view;
  view.maxiter = get_maxiter(settings, read_maxiter(entry_text));
  Result<ColoringOptions> options = read_coloring_options(entry_text);
  if (!options.ok()) return options.error();
  ColorRule rule = color_rule(options.value(), view.maxiter);
  DrawnContext context;
  context.corners = get_corners(entry_text);
  context.maxiter = view.maxiter;
  context.inside_index = rule.inside_index;
  context.palette_given = !settings.colormap_filename.empty();
  if (is_ifs(type)) {
    Result<IfsMaps> maps = entry_ifs(settings, entry_text, read_file, messages);
    if (!maps.ok()) return maps.error();
    context.ifs_maps = std::move(maps.value());
  }
  if (type == DrawnType::kOrbits || type == DrawnType::kPopcorn) {
    Result<Orbit> orbit = escape_orbit(
        settings, entry_text, type, context.corners.value_or(Corners{}),
        view.maxiter, options.value(), read_file, messages, warnings);
    if (!orbit.ok()) return orbit.error();
    context.orbit = std::move(orbit.value());
  }
  Result<DrawnEntry> entry = read_drawn_entry(entry_text, type, context);
  if (!entry.ok()) return entry.error();
  view.entry = std::move(entry.value());
  report(view.entry.warnings, messages, warnings);
  if (const auto* run = std::get_if<LyapunovRun>(&view.entry.run)) {
    if (lyapunov_per_pixel(run->params)) {
      view.orbit = lyapunov_orbit(*run);
      view.rule = lyapunov_rule(*run);
    }
  }
  return view;
}
