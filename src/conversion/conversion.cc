#include "conversion/conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/listed.h"
#include "colormap/default_palette.h"
#include "colormap/node_reduction.h"
#include "colormap/palette_loader.h"
#include "conversion/drawn_view.h"
#include "conversion/formula_orbit.h"
#include "fractint/aspect_snap.h"
#include "fractint/coloring_options.h"
#include "fractint/type_formula.h"
#include "fractint/type_orbit.h"
#include "output/fractint_colors.h"
#include "output/written_iteration.h"
#include "placement/transformation.h"
#include "settings/paths.h"

namespace {

// What a conversion tells: its messages as a single run prints them, and its
// warnings in brief; and whether, as far as it knows, the texture shows
// Fractint's picture.
struct Notes {
  Messages& messages;
  Messages& warnings;
  bool& exact;
};

// Warns, in brief, of what the texture shows otherwise than Fractint.
void differs(Notes notes, const std::string& warning) {
  notes.warnings.push_back(warning);
  notes.exact = false;
}

// The most nodes of a colour map for Fractint's colours when nd is not set
// below it: every palette fits.
constexpr int kIndexedNodeLimit = 256;

// The colour map of the palette that `source` names: in Fractint's cycle,
// or for Fractint's colours indexed and exact as far as the node limit
// allows, from the colours Fractint puts on the screen.
Result<ColorMap> colormap_of(const ColorSource& source,
                             const Settings& settings,
                             const FileReader& read_palette, Notes notes) {
  Result<Palette> palette = load_palette(source, read_palette, notes.messages);
  if (!palette.ok()) return palette.error();
  ReductionLimits limits = reduction_limits(settings);
  ColorMap map;
  if (!settings.fc_flag) {
    map = make_colormap(palette.value(), settings, notes.messages);
  } else {
    limits.first_bound = 0;
    limits.node_limit = settings.node_limit.value_or(kIndexedNodeLimit);
    const Palette shown = std::holds_alternative<PaletteFile>(source)
                              ? as_fractint_loads(palette.value())
                              : palette.value();
    map = make_colormap(shown, MapLayout::kIndexed, limits, notes.messages);
  }
  if (!map.fits) {
    differs(notes, "no colour map within " + std::to_string(limits.node_limit) +
                       " nodes");
  }
  return map;
}

// Names each item whose colouring Fractint's colours leave out.
void report_unshown(const std::vector<std::string>& items, Notes notes) {
  for (const std::string& item : items) {
    notes.messages.push_back("\nfc=y leaves out " + item +
                             ": no POV-Ray pattern shows it.\n");
    differs(notes, "fc=y leaves out " + item);
  }
}

// Fractint's colour rule of the entry, with fc=y, under the bailout and
// colours of its built-in type when it has one; nothing without.
Result<std::optional<ColorRule>> fractint_colors(const fractint::Entry& entry,
                                                 const Settings& settings,
                                                 int32_t maxiter,
                                                 const TypeEntry* type,
                                                 Notes notes) {
  if (!settings.fc_flag) return std::optional<ColorRule>{};
  Result<ColoringOptions> options = read_coloring_options(entry);
  if (!options.ok()) return options.error();
  report_unshown(options.value().unshown, notes);
  // The table's types invert the pixel; a formula's orbit does not.
  const FractalType written = read_fractal_type(entry);
  if (written.inverted && !written.row) {
    report_unshown({"invert=" + entry.invert->text}, notes);
  }
  if (type) {
    return std::optional<ColorRule>{
        type_color_rule(options.value(), maxiter, *type)};
  }
  return std::optional<ColorRule>{color_rule(options.value(), maxiter)};
}

// The orbit of a built-in type, telling what it cannot show as Fractint
// does.
Result<Orbit> builtin_orbit(const TypeEntry& type, const ColorRule& rule,
                            Notes notes) {
  TypeFormula formula = type_formula(type, rule);
  Result<Orbit> orbit = type_orbit(formula, rule);
  if (!orbit.ok()) return orbit.error();
  for (const std::string& message : formula.messages) {
    notes.messages.push_back(message);
  }
  for (const std::string& difference : formula.differences) {
    differs(notes, difference);
  }
  return orbit;
}

// What Fractint shows of an entry that the pattern's own colours do not:
// a line that points to fc=y. A palette without a colour map has a warning
// of its own.
void hint_fractint_colors(const fractint::Entry& entry, const ColorMap& map,
                          Notes notes) {
  bool inside = entry.inside.has_value();
  bool logmap = entry.logmap && *entry.logmap != "0" && *entry.logmap != "no";
  // The warning tells entries apart: it names the items the entry sets.
  std::vector<std::string> items;
  if (inside) items.push_back("inside colour");
  if (logmap) items.push_back("logmap");
  if (!items.empty()) {
    differs(notes, listed(items) + " not as in Fractint (fc=y)");
  }
  // Fractint's inside colour, 1 without inside=, is not the colour the
  // texture gives the pattern's value for the inside either.
  std::vector<std::string> reasons = {"inside colour"};
  if (logmap) reasons.push_back("logmap");
  if (!map.fits) reasons.push_back("palette");
  notes.messages.push_back("\nThe texture does not show this entry's " +
                           listed(reasons) +
                           " as Fractint does: fc=y shows Fractint's "
                           "colours.\n");
}

// Steps of a written-out orbit that a point that never stops may take
// before a render becomes slow: about a millisecond a point, over a minute
// for a 320x240 view.
constexpr double kSlowSteps = 10000;

// What one step of a written-out orbit costs POV-Ray 3.7 on a current core
// (measured: 0.1 microseconds of processor time a step, a little more with
// the period check's comparison).
constexpr double kStepSeconds = 1e-7;

// A duration in milliseconds, seconds, minutes, hours or days, whichever
// reads best.
std::string duration_text(double seconds) {
  static const struct {
    double length;
    const char* unit;
  } kUnits[] = {{86400, "days"}, {3600, "hours"}, {60, "minutes"}};
  char text[64];
  for (const auto& unit : kUnits) {
    if (seconds >= 2 * unit.length) {
      std::snprintf(text, sizeof text, "%.0f %s", seconds / unit.length,
                    unit.unit);
      return text;
    }
  }
  if (seconds >= 2) {
    std::snprintf(text, sizeof text, "%.0f seconds", seconds);
  } else {
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1000);
  }
  return text;
}

// Warns when the orbit written out for Fractint's colours makes rendering
// slow: the steps of a point that never stops (it never escapes, nor comes
// back to a value it held when `checks_period`), and what a 320x240 view of
// such points costs.
void report_slow_iteration(const IterationPlan& plan, const ColorRule& rule,
                           bool checks_period, Notes notes) {
  double steps = plan.steps;
  if (steps <= kSlowSteps) return;
  char text[400];
  std::snprintf(text, sizeof text,
                "\nfc=y writes out Fractint's orbit for maxiter=%d, which is "
                "slow to render: a point that %s takes %.0f steps, about %s, "
                "and a 320x240 view of such points about %s.\n",
                static_cast<int>(rule.maxiter),
                checks_period ? "neither escapes nor comes back to where it was"
                              : "never escapes",
                steps, duration_text(steps * kStepSeconds).c_str(),
                duration_text(steps * kStepSeconds * 320 * 240).c_str());
  notes.messages.push_back(text);
  notes.warnings.push_back("slow to render: maxiter=" +
                           std::to_string(rule.maxiter) + " written out");
}

// The distance within which an orbit written out stops as inside when it
// comes back to a z it held, as a share of the shorter side of the view: a
// ten-thousandth, where Fractint takes half a pixel. An orbit that escapes
// comes back that close only for points that close to the boundary of the
// set, which are on the boundary of a band at any resolution up to several
// thousand pixels across.
constexpr double kPeriodTolerance = 1e-4;

double period_tolerance(const Corners& corners) {
  double width =
      std::hypot(corners.xbr - corners.xbl, corners.ybr - corners.ybl);
  double height =
      std::hypot(corners.xtl - corners.xbl, corners.ytl - corners.ybl);
  return kPeriodTolerance * std::min(width, height);
}

// The orbit fc=y writes out for an entry no pattern draws: its formula's,
// or its type's; nothing where a pattern draws it. It stops where it comes
// back to a value it held, unless the entry turns that check off, or the
// orbit colours a stop by a value of its own, as Newton's basins stop
// where they settle.
Result<std::optional<Orbit>> written_orbit(const IncludeFile& file,
                                           const fractint::Entry& entry,
                                           const Settings& settings,
                                           const Corners& corners,
                                           const FileReader& read_file,
                                           const TypeEntry* type, Notes notes) {
  const ColorRule& rule = *file.fractint_colors;
  if (rule.maxiter < 2 ||
      fractint_drawing(file.type, rule) != Drawing::kWrittenOut) {
    return std::optional<Orbit>{};
  }
  Orbit orbit;
  if (file.type.formula == Formula::kFormula) {
    size_t warned = notes.warnings.size();
    Result<Orbit> formula =
        formula_orbit(settings, entry, corners, rule.maxiter, read_file,
                      notes.messages, notes.warnings);
    if (!formula.ok()) return formula.error();
    if (notes.warnings.size() != warned) notes.exact = false;
    orbit = std::move(formula.value());
  } else {
    Result<Orbit> builtin = builtin_orbit(*type, rule, notes);
    if (!builtin.ok()) return builtin.error();
    orbit = std::move(builtin.value());
  }
  // A formula whose orbit starts again at set counts turns the check off.
  if (orbit.stop_count < 0 && !fractint::periodicity_off(entry)) {
    orbit.period_tolerance = period_tolerance(corners);
  }
  Result<IterationPlan> plan = written_iteration_plan(orbit, rule);
  if (!plan.ok() && orbit.period_tolerance > 0) {
    // The values the check saves take parameters as well: without it the
    // orbit may fit.
    orbit.period_tolerance = 0;
    plan = written_iteration_plan(orbit, rule);
  }
  if (!plan.ok()) {
    return Error{Failure::kBadFormula, "\nfc=y cannot write out the orbit of " +
                                           settings.parameter_name + ": " +
                                           plan.error().message + ".\n"};
  }
  report_slow_iteration(plan.value(), rule, orbit.period_tolerance > 0, notes);
  return std::optional<Orbit>{std::move(orbit)};
}

// Warns that ff and ph have no part in Fractint's colours.
void report_unused_settings(const Settings& settings, Messages& messages) {
  if (settings.fc_flag &&
      (settings.frequency_factor != 1.0f || settings.phase != 0.0f)) {
    messages.push_back(
        "\nff and ph do not apply with fc=y: every count keeps Fractint's "
        "colour.\n");
  }
}

// The palette a picture shows: the entry's as Fractint loads it, with the
// colours its type sets.
Result<Palette> picture_palette(const IncludeFile& file,
                                const DrawnEntry& entry,
                                const FileReader& read_palette, Notes notes) {
  Result<Palette> palette =
      load_palette(file.colors, read_palette, notes.messages);
  if (!palette.ok()) return palette.error();
  Palette shown = std::holds_alternative<PaletteFile>(file.colors)
                      ? as_fractint_loads(palette.value())
                      : palette.value();
  for (const auto& [index, color] : entry.palette_colors) shown[index] = color;
  return shown;
}

// An entry of a type Fractint draws point by point, with fc=y: the picture
// drawn as Fractint draws it, or a Lyapunov picture's orbit written out.
Result<IncludeFile> describe_drawn_entry(const fractint::Entry& entry,
                                         DrawnType type,
                                         const Settings& settings,
                                         const FileReader& read_file,
                                         Notes notes) {
  size_t warned = notes.warnings.size();
  Result<DrawnView> view = drawn_view(settings, entry, type, read_file,
                                      notes.messages, notes.warnings);
  if (!view.ok()) return view.error();
  if (notes.warnings.size() != warned) notes.exact = false;
  IncludeFile file;
  file.type = read_fractal_type(entry);
  file.maxiter = view.value().maxiter;
  report_unused_settings(settings, notes.messages);
  file.colors = entry_color_source(settings, entry, notes.messages);
  const DrawnEntry& drawn = view.value().entry;
  if (view.value().orbit) {
    file.fractint_colors = view.value().rule;
    file.orbit = view.value().orbit;
    Result<IterationPlan> plan =
        written_iteration_plan(*file.orbit, *file.fractint_colors);
    if (!plan.ok()) {
      return Error{Failure::kBadFormula,
                   "\nfc=y cannot write out the orbit of " +
                       settings.parameter_name + ": " + plan.error().message +
                       ".\n"};
    }
    report_slow_iteration(plan.value(), *file.fractint_colors,
                          file.orbit->period_tolerance > 0, notes);
    Result<ColorMap> map = colormap_of(file.colors, settings, read_file, notes);
    if (!map.ok()) return map.error();
    file.color_map = std::move(map.value());
  } else {
    Result<Palette> palette = picture_palette(file, drawn, read_file, notes);
    if (!palette.ok()) return palette.error();
    auto [width, height] = drawn_size(drawn, settings.image_size.width,
                                      settings.image_size.height);
    file.picture = PictureFile{"", "", width, height, drawn, palette.value()};
  }
  Result<Placement> placement =
      calculate_transformation(drawn.corners, settings, file.maxiter);
  if (!placement.ok()) return placement.error();
  file.placement = placement.value();
  return file;
}

Result<IncludeFile> describe_entry(const fractint::Entry& entry,
                                   const Settings& settings,
                                   const FileReader& read_palette,
                                   Notes notes) {
  if (settings.fc_flag) {
    if (std::optional<DrawnType> type = converted_drawn_type(entry)) {
      return describe_drawn_entry(entry, *type, settings, read_palette, notes);
    }
  }
  IncludeFile file;
  const std::optional<Corners> view = fractint::view_corners(entry);
  if (!view) {
    notes.messages.push_back(
        "\n\nThere was an error in finding the corners of " +
        settings.parameter_name);
  }
  file.type = get_fractal_type(entry, settings.fc_flag, notes.messages);
  if (!settings.fc_flag) file.type.pattern = classic_pattern(file.type);
  if (file.type.pattern == Pattern::kOther &&
      !(settings.fc_flag && file.type.formula != Formula::kNone)) {
    differs(notes, "type " + file.type.name + " drawn as the Mandelbrot set");
  }
  if (settings.fc_flag) {
    // Fractint's own parameters: the type's defaults without params=.
    file.type.julia_re = file.type.params[0];
    file.type.julia_im = file.type.params[1];
  }
  file.maxiter = fractint::maxiter_in_force(entry, settings.maxiter);
  // An entry without corners has been reported, and its palette reduced all
  // the same; placing its view then fails on corners that are all 0, for
  // want of a bottom edge.
  Corners corners = view.value_or(Corners{});
  // Fractint draws a nearly 4:3 view at exactly 4:3.
  if (settings.fc_flag && view) corners = snap_aspect(corners);
  std::optional<TypeEntry> type;
  if (file.type.formula != Formula::kFormula) {
    // A type that is not escape-time is drawn as the Mandelbrot set.
    type = read_type_entry(
        entry, file.type.row ? file.type : read_fractal_type(fractint::Entry{}),
        corners);
    if (!file.type.row) type->inversion.reset();
  }
  Result<std::optional<ColorRule>> rule = fractint_colors(
      entry, settings, file.maxiter, type ? &*type : nullptr, notes);
  if (!rule.ok()) return rule.error();
  file.fractint_colors = rule.value();
  if (file.fractint_colors && view) {
    Result<std::optional<Orbit>> orbit =
        written_orbit(file, entry, settings, corners, read_palette,
                      type ? &*type : nullptr, notes);
    if (!orbit.ok()) return orbit.error();
    file.orbit = std::move(orbit.value());
  }
  report_unused_settings(settings, notes.messages);
  file.colors = entry_color_source(settings, entry, notes.messages);
  Result<ColorMap> map =
      colormap_of(file.colors, settings, read_palette, notes);
  if (!map.ok()) return map.error();
  file.color_map = std::move(map.value());
  Result<Placement> placement =
      calculate_transformation(corners, settings, file.maxiter);
  if (!placement.ok()) return placement.error();
  file.placement = placement.value();
  if (!settings.fc_flag && file.type.pattern == Pattern::kJulia &&
      file.type.exponent == 2) {
    file.placement = for_julia_counts(file.placement, file.maxiter);
  }
  if (!settings.fc_flag) hint_fractint_colors(entry, file.color_map, notes);
  return file;
}

Result<IncludeFile> describe_manual_view(const ManualView& view,
                                         const Settings& settings,
                                         const FileReader& read_palette,
                                         Notes notes) {
  IncludeFile file;
  file.manual_view = view;
  file.maxiter = manual_view_maxiter(settings);
  if (settings.fc_flag) {
    file.fractint_colors = color_rule(ColoringOptions{}, file.maxiter);
  }
  report_unused_settings(settings, notes.messages);
  file.placement =
      do_width_mag_transformation(view, settings.xwindow, file.maxiter);
  file.colors = manual_color_source(settings, notes.messages);
  Result<ColorMap> map =
      colormap_of(file.colors, settings, read_palette, notes);
  if (!map.ok()) return map.error();
  file.color_map = std::move(map.value());
  return file;
}

Result<Conversion> convert_view(const Settings& settings,
                                const OutputNames& names, const View& view,
                                const FileReader& read_palette,
                                const std::string& start_time, Notes notes) {
  Result<IncludeFile> described =
      std::holds_alternative<fractint::Entry>(view)
          ? describe_entry(std::get<fractint::Entry>(view), settings,
                           read_palette, notes)
          : describe_manual_view(std::get<ManualView>(view), settings,
                                 read_palette, notes);
  if (!described.ok()) return described.error();
  IncludeFile& file = described.value();
  file.path = output_file(settings, names.texture_include_filename);
  file.names = names;
  file.colormap_name =
      colormap_name(settings, names.pov_texture_name, file.colors);
  file.start_time = start_time;
  if (file.picture) {
    file.picture->name = picture_name(names.texture_include_filename);
    file.picture->path = output_file(settings, file.picture->name);
    notes.messages.push_back(
        "\nThe texture is a picture of " + std::to_string(file.picture->width) +
        "x" + std::to_string(file.picture->height) + " pixels, " +
        file.picture->name + ", drawn as Fractint draws type " +
        drawn_type_name(file.picture->entry.type) +
        ": it is not resolution independent.\n");
  }
  Result<std::string> text = include_text(file, settings);
  if (!text.ok()) return text.error();
  return Conversion{std::move(file), std::move(text.value())};
}

}  // namespace

ConversionReport convert(const Settings& settings, const OutputNames& names,
                         const View& view, const FileReader& read_palette,
                         const std::string& start_time) {
  Messages messages;
  Messages warnings;
  bool exact = settings.fc_flag;
  Result<Conversion> result =
      convert_view(settings, names, view, read_palette, start_time,
                   {messages, warnings, exact});
  exact = exact && result.ok();
  return ConversionReport{std::move(messages), std::move(warnings),
                          std::move(result), exact};
}

Result<Palette> load_palette(const ColorSource& source,
                             const FileReader& read_file, Messages& messages) {
  if (std::holds_alternative<DefaultPalette>(source)) return default_palette();
  const auto* file = std::get_if<PaletteFile>(&source);
  Result<DecodedColors> decoded =
      file ? load_palette_file(file->paths, read_file)
           : decode_colors(std::get<EncodedColors>(source).text);
  if (!decoded.ok()) {
    Error error = decoded.error();
    if (file) error.detail = file->looked_in;
    return error;
  }
  int count = decoded.value().count;
  if (count < 256) {
    messages.push_back(
        std::string(file ? "\nThe color map file defines "
                         : "\nThe encoded colors define ") +
        std::to_string(count) +
        " colors: the others are Fractint's grey, 40/40/40 of 63.\n");
  }
  return decoded.value().palette;
}
