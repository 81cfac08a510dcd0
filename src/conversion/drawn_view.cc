#include "conversion/drawn_view.h"

#include <cctype>
#include <cstdio>

#include "colormap/palette_loader.h"
#include "conversion/formula_orbit.h"
#include "drawing/lsystem_file.h"
#include "drawing/lyapunov_orbit.h"
#include "fractint/coloring_options.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"
#include "fractint/type_orbit.h"
#include "fractint/type_registry.h"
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

// A reader of one definition of a file of definitions, such as an IFS or
// an L-system: nothing when the file holds none of that name.
template <typename T>
using DefinitionReader = Result<std::optional<T>> (*)(const std::string& text,
                                                      const std::string& name);

// The definition `name` in the file at `path`: nothing when the file or the
// definition is not there.
template <typename T>
Result<std::optional<T>> in_file(const std::string& path,
                                 const std::string& name,
                                 DefinitionReader<T> read_definition,
                                 const FileReader& read_file) {
  std::optional<std::string> content = read_file(path);
  if (!content) return std::optional<T>{};
  Result<std::optional<T>> found = read_definition(*content, name);
  if (!found.ok()) {
    return Error{Failure::kInputMissing,
                 "\n" + path + ": " + found.error().message + ".\n"};
  }
  return found;
}

// The definition `name` in the first of `places` that holds it.
template <typename T>
Result<std::optional<T>> in_places(const std::vector<SearchPlace>& places,
                                   const std::string& name,
                                   DefinitionReader<T> read_definition,
                                   const FileReader& read_file) {
  for (const SearchPlace& place : places) {
    Result<std::optional<T>> found =
        in_file(place.path, name, read_definition, read_file);
    if (!found.ok() || found.value()) return found;
  }
  return std::optional<T>{};
}

// A definition an entry names and where it is looked for: its file of
// `kind`, and the prefix under which Fractint saves such definitions in a
// parameter file (ifs:, lsys:).
struct Named {
  std::string file;
  std::string name;
  FractintFile kind;
  const char* prefix;
};

// The definition in its file, where palettes are looked for, then saved in
// the parameter file, then in FRACTDIR; nothing when it is in none, and
// `looked` lists every place tried.
template <typename T>
Result<std::optional<T>> find_definition(const FractintFolders& folders,
                                         const Named& named,
                                         DefinitionReader<T> read_definition,
                                         const FileReader& read_file,
                                         std::vector<SearchPlace>& looked) {
  looked = fractint_file_places(folders, named.file, true);
  std::vector<SearchPlace> last =
      fractdir_places(folders, named.file, named.kind, paths_of(looked));
  Result<std::optional<T>> found =
      in_places(looked, named.name, read_definition, read_file);
  if (found.ok() && !found.value()) {
    found = in_file(folders.parameter_file, named.prefix + named.name,
                    read_definition, read_file);
  }
  if (found.ok() && !found.value()) {
    found = in_places(last, named.name, read_definition, read_file);
  }
  looked.insert(looked.end(), last.begin(), last.end());
  return found;
}

// The lines after a definition not found: where it was looked for, and
// what changes that.
std::string not_found_detail(const std::vector<SearchPlace>& looked,
                             const Named& named, const char* saved_as) {
  return looked_in_text(looked,
                        "fp=FOLDER sets the folder looked in after the "
                        "parameter file's; Fractint also saves " +
                            std::string(saved_as) + " in parameter files as " +
                            named.prefix + "NAME.\n" +
                            fractdir_note(named.kind));
}

// The maps of the IFS the entry names: in its IFS file, where palettes are
// looked for, then as ifs:NAME in the parameter file, then in FRACTDIR;
// Fractint's fern when its own file is not found.
Result<IfsMaps> entry_ifs(const FractintFolders& folders,
                          const fractint::Entry& entry,
                          const FileReader& read_file, Diagnostics& notes) {
  const Named named{entry.ifsfile.value_or(kFractintIfs),
                    entry.ifs.value_or("fern"), FractintFile::kIfs, "ifs:"};
  std::vector<SearchPlace> looked;
  Result<std::optional<IfsMaps>> found =
      find_definition<IfsMaps>(folders, named, read_ifs, read_file, looked);
  if (!found.ok()) return found.error();
  if (found.value()) return std::move(*found.value());
  // Named with DOS's folders or not, the file is Fractint's own.
  if (lower(file_name_part(named.file, PathSyntax::kWindows)) == kFractintIfs &&
      lower(named.name) == "fern") {
    tell(notes, "\nThe IFS file " + named.file +
                    " was not found: Fractint's own fern is drawn.\n");
    return IfsMaps{fractint_fern(), {}};
  }
  return Error{
      Failure::kInputMissing,
      "\nThe IFS " + named.name + " of " + named.file + " was not found\n",
      not_found_detail(looked, named, "IFS")};
}

// The L-system the entry names with lfile= and lname=, looked for as an
// IFS is.
Result<Lsystem> entry_lsystem(const FractintFolders& folders,
                              const fractint::Entry& entry,
                              const FileReader& read_file) {
  const Named named{entry.lfile.value_or("fractint.l"),
                    entry.lname.value_or(""), FractintFile::kLsystem, "lsys:"};
  std::vector<SearchPlace> looked;
  Result<std::optional<Lsystem>> found =
      find_definition<Lsystem>(folders, named, read_lsystem, read_file, looked);
  if (!found.ok()) return found.error();
  if (found.value()) return std::move(*found.value());
  return Error{
      Failure::kInputMissing,
      "\nThe L-system " + named.name + " of " + named.file + " was not found\n",
      not_found_detail(looked, named, "L-systems")};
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

// The row of a julibrot's orbitname= (julia unless set): a type of the
// table whose orbit starts at the pixel and takes its parameter from P1
// and P2; nullptr for another.
const TypeRow* julibrot_row(const fractint::Entry& entry) {
  const TypeRow* row = find_type_row(entry.orbitname.value_or("julia"));
  return row && row->start == TypeStart::kPixel ? row : nullptr;
}

// A julibrot of lambdafn tests both parts of z against the bailout's root
// whatever the function: the test lambdafn's row makes for ident, with the
// entry's function then put in its place.
std::optional<Function> julibrot_function(const TypeRow& row,
                                          const fractint::Entry& entry) {
  if (std::string(row.name) != "lambdafn") return std::nullopt;
  const std::string name = entry.functions.empty() ? "sin" : entry.functions[0];
  return slot_function(name).value_or(Function::kSin);
}

// The entry of one layer of a julibrot of another type than julia: the
// layer's Mandelbrot parameter as its P1 and P2, the entry's params= after
// them, its functions (ident for lambdafn, whose function comes after), its
// bailout test and the release its reset= names, and the julibrot's
// bailout.
fractint::Entry julibrot_layer(const fractint::Entry& entry, const TypeRow& row,
                               const JulibrotRun& run, double mx, double my,
                               bool ident) {
  fractint::Entry layer;
  layer.type = row.name;
  std::vector<double> params = {mx, my};
  if (entry.params && entry.params->size() > 2) {
    params.insert(params.end(), entry.params->begin() + 2, entry.params->end());
  }
  layer.params = params;
  char bailout[64];
  std::snprintf(bailout, sizeof bailout, "%.17g", run.bailout);
  layer.bailout = bailout;
  layer.functions = ident ? std::vector<std::string>{"ident"} : entry.functions;
  layer.bailoutest = entry.bailoutest;
  if (entry.reset.kind == fractint::Reset::Kind::kValue) {
    layer.reset = entry.reset;
  }
  return layer;
}

// The orbit of a julibrot's type other than julia at each layer.
Result<std::vector<Orbit>> julibrot_orbits(const fractint::Entry& entry,
                                           const JulibrotRun& run) {
  const TypeRow* row = julibrot_row(entry);
  std::vector<Orbit> orbits;
  if (!row || std::string(row->name) == "julia") return orbits;
  std::optional<Function> function = julibrot_function(*row, entry);
  for (const auto& [mx, my] : julibrot_parameters(run)) {
    fractint::Entry layer =
        julibrot_layer(entry, *row, run, mx, my, function.has_value());
    TypeEntry type =
        read_type_entry(layer, read_fractal_type(layer), Corners{});
    Result<ColoringOptions> options = read_coloring_options(layer);
    if (!options.ok()) return options.error();
    ColorRule rule = type_color_rule(options.value(), run.maxiter, type);
    TypeFormula formula = type_formula(type, rule);
    if (function) formula.context.slots[0] = *function;
    Result<Orbit> orbit = type_orbit(formula);
    if (!orbit.ok()) return orbit.error();
    orbits.push_back(std::move(orbit.value()));
  }
  return orbits;
}

// Fractint shows a julibrot in its grey palette file, or in red and blue
// for glasses, over the colours the entry names; the user's own palette
// is kept.
void julibrot_palette(const DrawnSettings& settings,
                      const FractintFolders& folders,
                      const FileReader& read_file, DrawnEntry& entry,
                      Diagnostics& notes) {
  if (settings.palette_given) return;
  const JulibrotRun& run = std::get<JulibrotRun>(entry.run);
  std::string file =
      run.view == JulibrotEyes::kRedBlue ? "glasses1.map" : "altern.map";
  std::vector<std::string> paths;
  for (const SearchPlace& place : fractint_file_places(folders, file, true)) {
    paths.push_back(place.path);
  }
  Result<DecodedColors> colors = load_palette_file(paths, read_file);
  if (!colors.ok()) {
    tell(notes, "\nFractint shows julibrots in its palette file " + file +
                    ", which was not found: drawn in the entry's palette.\n");
    return;
  }
  Palette palette = as_fractint_loads(colors.value().palette);
  for (int k = 0; k < 256; ++k) entry.palette_colors.push_back({k, palette[k]});
  entry.own_palette = "Fractint's palette file " + file;
}

// The orbit of an escape-time entry's type, for its orbit picture.
Result<Orbit> escape_orbit(const FractintFolders& folders,
                           const fractint::Entry& entry, DrawnType drawn,
                           const Corners& corners, const ImageSize& screen,
                           int32_t maxiter, const ColoringOptions& options,
                           const FileReader& read_file, Diagnostics& notes) {
  FractalType type = plotted_type(entry, drawn);
  if (type.formula == Formula::kFormula) {
    return formula_orbit(folders, entry, corners, screen, maxiter, read_file,
                         notes);
  }
  TypeEntry type_entry = read_type_entry(
      entry, type.row ? type : read_fractal_type(fractint::Entry{}), corners);
  // The orbit escapes at the type's own bailout, as its picture does.
  const ColorRule own = type_color_rule(options, maxiter, type_entry);
  TypeFormula formula = type_formula(type_entry, own);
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
  // Julibrots are drawn of Julia-like types of the table only.
  if (type == DrawnType::kJulibrot && !julibrot_row(entry)) {
    return std::nullopt;
  }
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
  if (type == DrawnType::kLsystem) {
    Result<Lsystem> system = entry_lsystem(folders, entry, read_file);
    if (!system.ok()) return system.error();
    context.lsystem = std::move(system.value());
  }
  if (type == DrawnType::kOrbits || type == DrawnType::kPopcorn) {
    Result<Orbit> orbit = escape_orbit(
        folders, entry, type, context.corners.value_or(Corners{}),
        settings.screen, view.maxiter, options.value(), read_file, notes);
    if (!orbit.ok()) return orbit.error();
    context.orbit = std::move(orbit.value());
  }
  Result<DrawnEntry> drawn = read_drawn_entry(entry, type, context);
  if (!drawn.ok()) return drawn.error();
  view.entry = std::move(drawn.value());
  if (type == DrawnType::kJulibrot) {
    const TypeRow* row = julibrot_row(entry);
    if (!row) {
      return Error{Failure::kUnusableValue,
                   "\nA julibrot of this orbit is not drawn.\n"};
    }
    JulibrotRun& run = std::get<JulibrotRun>(view.entry.run);
    Result<std::vector<Orbit>> orbits = julibrot_orbits(entry, run);
    if (!orbits.ok()) return orbits.error();
    run.orbits = std::move(orbits.value());
    const std::string orbit = row->name;
    if (orbit != "julia" && orbit != "julzpower" && orbit != "lambdafn") {
      view.entry.warnings.push_back(
          "a julibrot of " + orbit +
          " drawn from the type's published equations: Fractint's picture "
          "may differ");
    }
    julibrot_palette(settings, folders, read_file, view.entry, notes);
  }
  report(view.entry.warnings, notes);
  if (const auto* run = std::get_if<LyapunovRun>(&view.entry.run)) {
    if (lyapunov_per_pixel(run->params)) {
      view.orbit = lyapunov_orbit(*run);
      view.rule = lyapunov_rule(*run);
    }
  }
  return view;
}
