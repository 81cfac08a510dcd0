#include "conversion/conversion.h"

#include <optional>

#include "conversion/border_count.h"
#include "conversion/chaotic_pixels.h"
#include "conversion/colour_map.h"
#include "conversion/colouring.h"
#include "conversion/drawn_view.h"
#include "conversion/guessed_pixels.h"
#include "conversion/object_choice.h"
#include "conversion/pigment_choice.h"
#include "conversion/render_cost.h"
#include "conversion/view_mirror.h"
#include "conversion/written_orbit.h"
#include "fractint/aspect_snap.h"
#include "fractint/coloring_options.h"
#include "fractint/entry_reader.h"
#include "fractint/type_formula.h"
#include "fractint/type_windows.h"
#include "output/number_format.h"
#include "placement/transformation.h"
#include "settings/paths.h"

namespace {

// The most nodes of a colour map for Fractint's colours when nd is not set
// below it: every palette fits.
constexpr int kIndexedNodeLimit = 256;

// The window the settings place the view on.
Window window_of(const Settings& settings) {
  return Window{settings.xwindow, settings.ywindow};
}

// The limits of the colour map's reduction: the settings', or for
// Fractint's colours an exact map as far as the node limit allows.
ReductionLimits colour_map_limits(const Settings& settings) {
  ReductionLimits limits = reduction_limits(settings);
  if (settings.fractint_colors) {
    limits.first_bound = 0;
    limits.node_limit = settings.node_limit.value_or(kIndexedNodeLimit);
  }
  return limits;
}

// The colour map of `source` as the settings ask for it.
Result<ColorMap> settings_colour_map(const ColorSource& source,
                                     const Settings& settings,
                                     const FileReader& read_palette,
                                     Diagnostics& notes) {
  return colour_map_of(source, colour_map_limits(settings),
                       settings.fractint_colors, read_palette, notes);
}

// Warns that ff and ph have no part in Fractint's colours.
void report_unused_settings(const Settings& settings, Diagnostics& notes) {
  if (settings.fractint_colors &&
      (settings.frequency_factor != 1.0f || settings.phase != 0.0f)) {
    tell(notes,
         "\nff and ph do not apply with fc=y: every count keeps Fractint's "
         "colour.\n");
  }
}

// How the header names an entry: its name and file, a Julia set's c, and
// the params= a written-out or counted orbit starts from.
EntryOrigin entry_origin(const Settings& settings, const FractalType& type,
                         bool fractint_colours) {
  EntryOrigin origin;
  origin.entry = settings.parameter_name;
  origin.file = settings.parameter_filename;
  if (type.pattern == Pattern::kJulia) {
    origin.julia_type = type.name;
    origin.c_re = type.julia_re;
    origin.c_im = type.julia_im;
  }
  if (fractint_colours && type.formula != Formula::kNone) {
    origin.params = std::array<double, 2>{type.julia_re, type.julia_im};
  }
  return origin;
}

// The palette a picture shows: the entry's as Fractint loads it, with the
// colours its type sets.
Result<Palette> picture_palette(const ColorSource& colors,
                                const DrawnEntry& entry,
                                const FileReader& read_palette,
                                Diagnostics& notes) {
  Messages progress;
  Result<Palette> palette = load_palette(colors, read_palette, progress);
  tell_all(notes, progress);
  if (!palette.ok()) return palette.error();
  Palette shown = shown_palette(colors, palette.value());
  for (const auto& [index, color] : entry.palette_colors) shown[index] = color;
  return shown;
}

// A Lyapunov picture that is a function of the point: its orbit written
// out, in the colours of the entry's palette.
Result<Pigment> written_drawing(const DrawnView& view,
                                const ColorSource& colors,
                                const Settings& settings,
                                const FileReader& read_file, ColorMap& map,
                                Diagnostics& notes) {
  Result<IterationPlan> plan =
      checked_plan(*view.orbit, *view.rule, settings.parameter_name);
  if (!plan.ok()) return plan.error();
  report_slow_iteration(plan.value(), *view.rule,
                        view.orbit->period_tolerance > 0, notes);
  Result<ColorMap> reduced =
      settings_colour_map(colors, settings, read_file, notes);
  if (!reduced.ok()) return reduced.error();
  map = std::move(reduced.value());
  return Pigment{OrbitColours{view.orbit, plan.value(), *view.rule, Mirror{},
                              std::nullopt}};
}

// The picture of a drawn entry, in the colours of the entry's palette.
Result<Pigment> drawn_picture(const DrawnEntry& drawn,
                              const ColorSource& colors,
                              const Settings& settings,
                              const FileReader& read_file, Diagnostics& notes) {
  Result<Palette> palette = picture_palette(colors, drawn, read_file, notes);
  if (!palette.ok()) return palette.error();
  auto [width, height] =
      drawn_size(drawn, settings.image_size.width, settings.image_size.height);
  return Pigment{PictureFile{"", "", width, height, drawn, palette.value()}};
}

// An entry of a type Fractint draws point by point, with fc=y: the picture
// drawn as Fractint draws it, or a Lyapunov picture's orbit written out.
Result<IncludeFile> describe_drawn_entry(const fractint::Entry& entry,
                                         DrawnType type,
                                         const Settings& settings,
                                         const FileReader& read_file,
                                         Diagnostics& notes) {
  Result<DrawnView> view = drawn_view(
      entry, type,
      DrawnSettings{settings.maxiter, !settings.colormap_filename.empty(),
                    settings.image_size},
      fractint_folders(settings), read_file, notes);
  if (!view.ok()) return view.error();
  IncludeFile file;
  file.origin = entry_origin(settings, read_fractal_type(entry), false);
  report_unused_settings(settings, notes);
  file.colors = entry_color_source(entry, palette_choice(settings), notes);
  const DrawnEntry& drawn = view.value().entry;
  Result<Pigment> pigment =
      view.value().orbit
          ? written_drawing(view.value(), file.colors, settings, read_file,
                            file.color_map, notes)
          : drawn_picture(drawn, file.colors, settings, read_file, notes);
  if (!pigment.ok()) return pigment.error();
  file.pigment = std::move(pigment.value());
  Result<Placement> placement = calculate_transformation(
      drawn.corners, window_of(settings), view.value().maxiter);
  if (!placement.ok()) return placement.error();
  file.placement = placement.value();
  return file;
}

// An escape-time view whose colours depend on the order Fractint draws its
// pixels in, drawn in that order into a picture; its palette is loaded
// with the entry's colours (picture_with_palette).
Pigment escape_time_picture(EscapeRun run, const Corners& corners,
                            const Screen& screen) {
  DrawnEntry drawn;
  drawn.type = DrawnType::kEscapeTime;
  drawn.corners = corners;
  drawn.run = std::move(run);
  return Pigment{
      PictureFile{"", "", screen.width, screen.height, std::move(drawn), {}}};
}

// The rule a view of `orbit` with `corners` is coloured by on a screen of
// `screen` pixels: logmap=2 starts the log map at the least count on the
// border of Fractint's picture.
ColorRule view_rule(const Orbit& orbit, const ColorRule& rule,
                    const Corners& corners, const Screen& screen) {
  if (!rule.border_log_map) return rule;
  return with_border_log_map(
      rule, least_border_count(orbit, corners, screen.width, screen.height,
                               rule.maxiter));
}

// The pigment of an escape-time entry: the usual texture's pattern, or
// Fractint's colours of its type drawn by the pattern or written out, and
// mirrored as Fractint mirrors its picture of the view; or, where its
// colours follow Fractint's drawing order or its orbit does not fit
// POV-Ray's functions, drawn into a picture.
Result<Pigment> escape_time_pigment(
    const fractint::Entry& entry, const FractalType& type, int32_t maxiter,
    const std::optional<Corners>& view, const Corners& corners,
    const Settings& settings, const FileReader& read_file, Diagnostics& notes) {
  if (!settings.fractint_colors)
    return Pigment{ClassicPigment{pov_pattern(type, maxiter)}};
  std::optional<TypeEntry> builtin;
  if (type.formula != Formula::kFormula) {
    // A type that is not escape-time is drawn as the Mandelbrot set.
    builtin = read_type_entry(
        entry, type.row ? type : read_fractal_type(fractint::Entry{}), corners);
    if (!type.row) builtin->inversion.reset();
  }
  const TypeEntry* known = builtin ? &*builtin : nullptr;
  const Screen screen{settings.image_size.width, settings.image_size.height};
  Result<ColorRule> entry_rule =
      fractint_rule(entry, maxiter, known, corners, screen, notes);
  if (!entry_rule.ok()) return entry_rule.error();
  ColorRule rule = entry_rule.value();
  const FractintFolders folders = fractint_folders(settings);
  if (view && rule.maxiter >= 2 && drawn_in_order(rule)) {
    Result<EscapeRun> run = escape_run(entry, type, rule, known, corners,
                                       screen, folders, read_file, notes);
    if (!run.ok()) return run.error();
    return escape_time_picture(std::move(run.value()), corners, screen);
  }
  std::optional<WrittenOrbit> written;
  Mirror mirror;
  if (view) {
    Result<std::optional<Orbit>> orbit = written_orbit(
        entry, type, rule, known, corners, screen, folders, read_file, notes);
    if (!orbit.ok()) return orbit.error();
    if (orbit.value()) {
      rule = view_rule(*orbit.value(), rule, corners, screen);
      WrittenOrbit planned = planned_orbit(
          entry, type, std::move(*orbit.value()), rule, corners, screen, notes);
      if (planned.drawn) {
        return escape_time_picture(
            drawn_run(std::move(planned.orbit), type, rule, corners, screen),
            corners, screen);
      }
      written = std::move(planned);
    }
    std::optional<Orbit> iterated =
        written ? std::optional<Orbit>(written->orbit)
                : iterated_orbit(entry, type, rule, known, corners, screen,
                                 folders, read_file);
    if (iterated) {
      tell_guessing(entry, *iterated, rule, corners, settings.image_size,
                    notes);
      tell_chaos(*iterated, rule, corners, settings.image_size, notes);
    }
    mirror = view_mirror(entry, type, known, corners, settings.image_size,
                         folders, read_file);
  }
  return fractint_pigment(type, rule, std::move(written), mirror);
}

// A window as corners= writes it: left/right/bottom/top.
std::string window_text(const Corners& c) {
  return double_to_string(c.xtl) + "/" + double_to_string(c.xbr) + "/" +
         double_to_string(c.ybr) + "/" + double_to_string(c.ytl);
}

// The view Fractint shows of an entry that gives none: its type's window.
Corners type_view(const FractalType& type, Diagnostics& notes) {
  const char* name = type.formula == Formula::kFormula ? "formula"
                     : type.row                        ? type.row->name
                                                       : "mandel";
  Corners view = type_window(name);
  warn(notes, "no view given: " + std::string(name) + "'s own window",
       "The entry has neither corners= nor center-mag=: it shows Fractint's "
       "window of type " +
           std::string(name) + ", " + window_text(view) + ".\n");
  return view;
}

// Tells that 3d= is left out: Fractint turns a saved picture into a 3-D
// surface, which no pigment shows.
void tell_transform3d(const fractint::Entry& entry, Diagnostics& notes) {
  if (!entry.transform3d || entry.transform3d->empty() ||
      (*entry.transform3d)[0] == 'n') {
    return;
  }
  std::string picture =
      entry.filename ? "the picture " + *entry.filename : "a saved picture";
  differs(notes, "3d= left out: shown flat",
          "3d=" + *entry.transform3d + " is left out: Fractint turns " +
              picture + " into a 3-D surface; this shows the view flat.\n");
}

// The entry's fractal type as the pigment draws it, with what it says of a
// type the pigment cannot draw.
FractalType drawn_fractal_type(const fractint::Entry& entry,
                               const Settings& settings, Diagnostics& notes) {
  FractalType type = get_fractal_type(entry, settings.fractint_colors, notes);
  if (!settings.fractint_colors) type.pattern = classic_pattern(type);
  if (type.pattern == Pattern::kOther &&
      !(settings.fractint_colors && type.formula != Formula::kNone)) {
    differs(notes, "type " + type.name + " drawn as the Mandelbrot set");
  }
  if (settings.fractint_colors) {
    // Fractint's own parameters: the type's defaults without params=.
    type.julia_re = type.params[0];
    type.julia_im = type.params[1];
  }
  return type;
}

Result<IncludeFile> describe_entry(const fractint::Entry& entry,
                                   const Settings& settings,
                                   const FileReader& read_palette,
                                   Diagnostics& notes) {
  if (settings.fractint_colors) {
    std::string defines = definition_of(entry.name);
    if (!defines.empty() && !fractint::view_corners(entry)) {
      // Not to be shown in its type's window: Fractint draws no such entry.
      return Error{Failure::kNoEdgeDirection,
                   "\n\n" + entry.name + " is " + defines +
                       " definition, not a view\n\n"};
    }
    // An object raises the view as 3d= asks.
    if (!settings.object) tell_transform3d(entry, notes);
    if (std::optional<DrawnType> type = converted_drawn_type(entry)) {
      return describe_drawn_entry(entry, *type, settings, read_palette, notes);
    }
  }
  IncludeFile file;
  std::optional<Corners> view = fractint::view_corners(entry);
  if (!view && !settings.fractint_colors) {
    tell(notes, "\n\nThere was an error in finding the corners of " +
                    settings.parameter_name);
  }
  const FractalType type = drawn_fractal_type(entry, settings, notes);
  if (!view && settings.fractint_colors) view = type_view(type, notes);
  file.origin = entry_origin(settings, type, settings.fractint_colors);
  const int32_t maxiter = fractint::maxiter_in_force(entry, settings.maxiter);
  // An entry without corners has been reported, and its palette reduced all
  // the same; placing its view then fails on corners that are all 0, for
  // want of a bottom edge.
  Corners corners = view.value_or(Corners{});
  // Fractint draws a nearly 4:3 view at exactly 4:3.
  if (settings.fractint_colors && view) corners = snap_aspect(corners);
  Result<Pigment> pigment = escape_time_pigment(
      entry, type, maxiter, view, corners, settings, read_palette, notes);
  if (!pigment.ok()) return pigment.error();
  file.pigment = std::move(pigment.value());
  report_unused_settings(settings, notes);
  file.colors = entry_color_source(entry, palette_choice(settings), notes);
  if (auto* picture = std::get_if<PictureFile>(&file.pigment)) {
    // A picture holds its palette, and needs no colour map.
    Result<Palette> palette =
        picture_palette(file.colors, picture->entry, read_palette, notes);
    if (!palette.ok()) return palette.error();
    picture->palette = std::move(palette.value());
  } else {
    Result<ColorMap> map =
        settings_colour_map(file.colors, settings, read_palette, notes);
    if (!map.ok()) return map.error();
    file.color_map = std::move(map.value());
  }
  Result<Placement> placement =
      calculate_transformation(corners, window_of(settings), maxiter);
  if (!placement.ok()) return placement.error();
  file.placement = placement.value();
  if (!settings.fractint_colors && type.pattern == Pattern::kJulia &&
      type.exponent == 2) {
    file.placement = for_julia_counts(file.placement, maxiter);
  }
  if (!settings.fractint_colors)
    hint_fractint_colours(entry, file.color_map, notes);
  return file;
}

Result<IncludeFile> describe_manual_view(const ManualView& view,
                                         const Settings& settings,
                                         const FileReader& read_palette,
                                         Diagnostics& notes) {
  IncludeFile file;
  file.origin = view;
  const int32_t maxiter = manual_view_maxiter(settings);
  if (settings.fractint_colors) {
    file.pigment =
        fractint_pigment(FractalType{}, color_rule(ColoringOptions{}, maxiter),
                         std::nullopt, Mirror{});
  } else {
    file.pigment = ClassicPigment{pov_pattern(FractalType{}, maxiter)};
  }
  report_unused_settings(settings, notes);
  file.placement = do_width_mag_transformation(view, settings.xwindow, maxiter);
  file.colors = manual_color_source(palette_choice(settings), notes);
  Result<ColorMap> map =
      settings_colour_map(file.colors, settings, read_palette, notes);
  if (!map.ok()) return map.error();
  file.color_map = std::move(map.value());
  return file;
}

// The layout of the include text the settings ask for.
IncludeStyle include_style(const Settings& settings) {
  IncludeStyle style;
  style.header = settings.write_header;
  style.colormap_inside = settings.colormap_inside;
  style.phase = settings.phase;
  style.frequency_factor = settings.frequency_factor;
  style.xwindow = settings.xwindow;
  style.ywindow = settings.ywindow;
  return style;
}

// Names the picture after the include file, beside it, and says what it is.
void name_picture(PictureFile& picture, const Settings& settings,
                  const OutputNames& names, Diagnostics& notes) {
  picture.name = picture_name(names.texture_include_filename);
  picture.path = output_file(settings, picture.name);
  tell(notes, "\nThe texture is a picture of " + std::to_string(picture.width) +
                  "x" + std::to_string(picture.height) + " pixels, " +
                  picture.name + ", drawn as Fractint draws type " +
                  drawn_type_name(picture.entry.type) +
                  ": it is not resolution independent.\n");
}

Result<Conversion> convert_view(const Settings& settings,
                                const OutputNames& names, const View& view,
                                const FileReader& read_palette,
                                const std::string& start_time,
                                Diagnostics& notes) {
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
  file.colormap_name = colormap_name(settings.pov_colormap_name,
                                     names.pov_texture_name, file.colors);
  file.start_time = start_time;
  if (auto* picture = std::get_if<PictureFile>(&file.pigment)) {
    name_picture(*picture, settings, names, notes);
  }
  if (settings.object) {
    file.object = choose_object(std::get_if<fractint::Entry>(&view), file,
                                settings, notes);
  }
  Result<std::string> text = include_text(file, include_style(settings));
  if (!text.ok()) return text.error();
  return Conversion{std::move(file), std::move(text.value())};
}

}  // namespace

ConversionReport convert(const Settings& settings, const OutputNames& names,
                         const View& view, const FileReader& read_palette,
                         const std::string& start_time) {
  Diagnostics notes;
  Result<Conversion> result =
      convert_view(settings, names, view, read_palette, start_time, notes);
  const bool exact =
      settings.fractint_colors && result.ok() && !any_differs(notes);
  return ConversionReport{std::move(notes), std::move(result), exact};
}
