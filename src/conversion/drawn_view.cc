#include "conversion/drawn_view.h"

#include <cctype>
#include <cstdio>

#include "colormap/palette_loader.h"
#include "conversion/formula_orbit.h"
#include "drawing/lsystem_file.h"
#include "drawing/lyapunov_orbit.h"
#include "fractint/coloring_options.h"
#include "fractint/entry_item.h"
#include "fractint/entry_items.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"
#include "fractint/type_orbit.h"
#include "fractint/type_table.h"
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

// The L-system the entry names with lfile= and lname=, looked for as an
// IFS is: in its file, then as lsys:NAME in the parameter file.
Result<Lsystem> entry_lsystem(const Settings& settings, const std::string& text,
                              const FileReader& read_file) {
  std::string file = own_name(item_value(text, "lfile").value_or("fractint.l"));
  std::string name = item_value(text, "lname").value_or("");
  auto in_file =
      [&](const std::string& path,
          const std::string& entry) -> Result<std::optional<Lsystem>> {
    std::optional<std::string> content = read_file(path);
    if (!content) return std::optional<Lsystem>{};
    Result<std::optional<Lsystem>> system = read_lsystem(*content, entry);
    if (!system.ok()) {
      return Error{Failure::kInputMissing,
                   "\n" + path + ": " + system.error().message + ".\n"};
    }
    return system;
  };
  std::vector<SearchPlace> places = fractint_file_places(settings, file, true);
  for (const SearchPlace& place : places) {
    auto system = in_file(place.path, name);
    if (!system.ok()) return system.error();
    if (system.value()) return std::move(*system.value());
  }
  auto saved = in_file(parameter_file(settings), "lsys:" + name);
  if (!saved.ok()) return saved.error();
  if (saved.value()) return std::move(*saved.value());
  return Error{Failure::kInputMissing,
               "\nThe L-system " + name + " of " + file + " was not found\n",
               looked_in_text(places,
                              "fp=FOLDER sets the folder looked in after "
                              "the parameter file's; Fractint also saves "
                              "L-systems in parameter files as lsys:NAME.")};
}

// The row of a julibrot's orbitname= (julia unless set): a type of the
// table whose orbit starts at the pixel and takes its parameter from P1
// and P2; nullptr for another.
const TypeRow* julibrot_row(const std::string& text) {
  const TypeRow* row =
      find_type_row(lower(item_value(text, "orbitname").value_or("julia")));
  return row && row->start == TypeStart::kPixel ? row : nullptr;
}

// A julibrot of lambdafn tests both parts of z against the bailout's root
// whatever the function: the test lambdafn's row makes for ident, with the
// entry's function then put in its place.
std::optional<Function> julibrot_function(const TypeRow& row,
                                          const std::string& text) {
  if (std::string(row.name) != "lambdafn") return std::nullopt;
  std::string names = item_value(text, "function").value_or("sin");
  return slot_function(names.substr(0, names.find('/')))
      .value_or(Function::kSin);
}

// The orbit of a julibrot's type other than julia at each layer: the
// layer's Mandelbrot parameter as its P1 and P2, the entry's params= after
// them, its functions, and the julibrot's bailout.
Result<std::vector<Orbit>> julibrot_orbits(const std::string& text,
                                           const JulibrotRun& run) {
  const TypeRow* row = julibrot_row(text);
  std::vector<Orbit> orbits;
  if (!row || std::string(row->name) == "julia") return orbits;
  std::string rest;
  if (std::optional<std::string> params = item_value(text, "params")) {
    size_t slash = params->find('/');
    if (slash != std::string::npos) slash = params->find('/', slash + 1);
    if (slash != std::string::npos) rest = params->substr(slash);
  }
  // The julibrot's bailout, 4 unless set, whatever the type's own.
  char bailout[64];
  std::snprintf(bailout, sizeof bailout, " bailout=%.17g", run.bailout);
  std::optional<Function> function = julibrot_function(*row, text);
  std::string items =
      std::string(bailout) + (function ? " function=ident" : "");
  for (const char* name : {"function", "bailoutest", "reset"}) {
    if (function && std::string(name) == "function") continue;
    if (std::optional<std::string> value = item_value(text, name)) {
      items += std::string(" ") + name + "=" + *value;
    }
  }
  for (const auto& [mx, my] : julibrot_parameters(run)) {
    char parameter[64];
    std::snprintf(parameter, sizeof parameter, "%.17g/%.17g", mx, my);
    std::string orbit_text = std::string("type=") + row->name +
                             " params=" + parameter + rest + items;
    TypeEntry entry =
        read_type_entry(orbit_text, read_fractal_type(orbit_text), Corners{});
    Result<ColoringOptions> options = read_coloring_options(orbit_text);
    if (!options.ok()) return options.error();
    ColorRule rule = type_color_rule(options.value(), run.maxiter, entry);
    TypeFormula formula = type_formula(entry, rule);
    if (function) formula.context.slots[0] = *function;
    Result<Orbit> orbit = type_orbit(formula, rule);
    if (!orbit.ok()) return orbit.error();
    orbits.push_back(std::move(orbit.value()));
  }
  return orbits;
}

// Fractint shows a julibrot in its grey palette file, or in red and blue
// for glasses, over the colours the entry names; the user's own palette
// is kept.
void julibrot_palette(const Settings& settings, const std::string&,
                      const FileReader& read_file, DrawnEntry& entry,
                      Messages& messages) {
  if (!settings.colormap_filename.empty()) return;
  const JulibrotRun& run = std::get<JulibrotRun>(entry.run);
  std::string file =
      run.view == JulibrotEyes::kRedBlue ? "glasses1.map" : "altern.map";
  std::vector<std::string> paths;
  for (const SearchPlace& place : fractint_file_places(settings, file, true)) {
    paths.push_back(place.path);
  }
  Result<DecodedColors> colors = load_palette_file(paths, read_file);
  if (!colors.ok()) {
    messages.push_back("\nFractint shows julibrots in its palette file " +
                       file +
                       ", which was not found: drawn in the entry's "
                       "palette.\n");
    return;
  }
  Palette palette = as_fractint_loads(colors.value().palette);
  for (int k = 0; k < 256; ++k) entry.palette_colors.push_back({k, palette[k]});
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
                           int32_t maxiter, const ColorRule& rule,
                           const FileReader& read_file, Messages& messages,
                           Messages& warnings) {
  FractalType type = plotted_type(text, drawn);
  if (type.formula == Formula::kFormula) {
    return formula_orbit(settings, text, corners, maxiter, read_file, messages,
                         warnings);
  }
  TypeFormula formula = type_formula(
      read_type_entry(text, type.row ? type : read_fractal_type(""), corners),
      rule);
  messages.insert(messages.end(), formula.messages.begin(),
                  formula.messages.end());
  warnings.insert(warnings.end(), formula.differences.begin(),
                  formula.differences.end());
  return type_orbit(formula, rule);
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
  // Julibrots are drawn of Julia-like types of the table only.
  if (type == DrawnType::kJulibrot && !julibrot_row(entry_text)) {
    return std::nullopt;
  }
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
  if (type == DrawnType::kLsystem) {
    Result<Lsystem> system = entry_lsystem(settings, entry_text, read_file);
    if (!system.ok()) return system.error();
    context.lsystem = std::move(system.value());
  }
  if (type == DrawnType::kOrbits || type == DrawnType::kPopcorn) {
    Result<Orbit> orbit = escape_orbit(
        settings, entry_text, type, context.corners.value_or(Corners{}),
        view.maxiter, rule, read_file, messages, warnings);
    if (!orbit.ok()) return orbit.error();
    context.orbit = std::move(orbit.value());
  }
  Result<DrawnEntry> entry = read_drawn_entry(entry_text, type, context);
  if (!entry.ok()) return entry.error();
  view.entry = std::move(entry.value());
  if (type == DrawnType::kJulibrot) {
    const TypeRow* row = julibrot_row(entry_text);
    if (!row) {
      return Error{Failure::kUnusableValue,
                   "\nA julibrot of this orbit is not drawn.\n"};
    }
    JulibrotRun& run = std::get<JulibrotRun>(view.entry.run);
    Result<std::vector<Orbit>> orbits = julibrot_orbits(entry_text, run);
    if (!orbits.ok()) return orbits.error();
    run.orbits = std::move(orbits.value());
    const std::string orbit = row->name;
    if (orbit != "julia" && orbit != "julzpower" && orbit != "lambdafn") {
      view.entry.warnings.push_back(
          "a julibrot of " + orbit +
          " drawn from the type's description, not compared with a picture "
          "of Fractint's");
    }
    julibrot_palette(settings, entry_text, read_file, view.entry, messages);
  }
  report(view.entry.warnings, messages, warnings);
  if (const auto* run = std::get_if<LyapunovRun>(&view.entry.run)) {
    if (lyapunov_per_pixel(run->params)) {
      view.orbit = lyapunov_orbit(*run);
      view.rule = lyapunov_rule(*run);
    }
  }
  return view;
}
