#include "conversion/conversion.h"

#include "colormap/default_palette.h"
#include "colormap/node_reduction.h"
#include "colormap/palette_loader.h"
#include "fractint/entry_items.h"
#include "placement/transformation.h"
#include "settings/paths.h"

namespace {

// The colour map of the palette that `source` names.
Result<ColorMap> colormap_of(const ColorSource& source,
                             const Settings& settings,
                             const FileReader& read_palette,
                             Messages& messages) {
  Result<Palette> palette = load_palette(source, read_palette, messages);
  if (!palette.ok()) return palette.error();
  return make_colormap(palette.value(), settings, messages);
}

Result<IncludeFile> describe_entry(const ParameterEntry& entry,
                                   const Settings& settings,
                                   const FileReader& read_palette,
                                   Messages& messages) {
  IncludeFile file;
  EntryItems items =
      read_entry_items(entry.text, settings.parameter_name, messages);
  file.type = items.type;
  file.maxiter = get_maxiter(settings, items.maxiter);
  file.colors = entry_color_source(settings, entry.text, messages);
  Result<ColorMap> map =
      colormap_of(file.colors, settings, read_palette, messages);
  if (!map.ok()) return map.error();
  file.color_map = std::move(map.value());
  // An entry without corners has been reported, and its palette reduced all
  // the same; placing its view then fails on corners that are all 0, for
  // want of a bottom edge.
  Result<Placement> placement = calculate_transformation(
      items.corners.value_or(Corners{}), settings, file.maxiter);
  if (!placement.ok()) return placement.error();
  file.placement = placement.value();
  if (file.type.pattern == Pattern::kJulia && file.type.exponent == 2) {
    file.placement = for_julia_counts(file.placement, file.maxiter);
  }
  return file;
}

Result<IncludeFile> describe_manual_view(const ManualView& view,
                                         const Settings& settings,
                                         const FileReader& read_palette,
                                         Messages& messages) {
  IncludeFile file;
  file.manual_view = view;
  file.maxiter = manual_view_maxiter(settings);
  file.placement =
      do_width_mag_transformation(view, settings.xwindow, file.maxiter);
  file.colors = manual_color_source(settings, messages);
  Result<ColorMap> map =
      colormap_of(file.colors, settings, read_palette, messages);
  if (!map.ok()) return map.error();
  file.color_map = std::move(map.value());
  return file;
}

Result<Conversion> convert_view(const Settings& settings,
                                const OutputNames& names, const View& view,
                                const FileReader& read_palette,
                                const std::string& start_time,
                                Messages& messages) {
  Result<IncludeFile> described =
      std::holds_alternative<ParameterEntry>(view)
          ? describe_entry(std::get<ParameterEntry>(view), settings,
                           read_palette, messages)
          : describe_manual_view(std::get<ManualView>(view), settings,
                                 read_palette, messages);
  if (!described.ok()) return described.error();
  IncludeFile& file = described.value();
  file.path = output_file(settings, names.texture_include_filename);
  file.names = names;
  file.colormap_name =
      colormap_name(settings, names.pov_texture_name, file.colors);
  file.start_time = start_time;
  Result<std::string> text = include_text(file, settings);
  if (!text.ok()) return text.error();
  return Conversion{std::move(file), std::move(text.value())};
}

}  // namespace

ConversionReport convert(const Settings& settings, const OutputNames& names,
                         const View& view, const FileReader& read_palette,
                         const std::string& start_time) {
  Messages messages;
  Result<Conversion> result =
      convert_view(settings, names, view, read_palette, start_time, messages);
  return ConversionReport{std::move(messages), std::move(result)};
}

Result<Palette> load_palette(const ColorSource& source,
                             const FileReader& read_file, Messages& messages) {
  if (const auto* file = std::get_if<PaletteFile>(&source)) {
    return load_palette_file(file->path, read_file);
  }
  if (const auto* encoded = std::get_if<EncodedColors>(&source)) {
    Result<DecodedColors> decoded = decode_colors(encoded->text);
    if (!decoded.ok()) return decoded.error();
    int count = decoded.value().count;
    if (count < 256) {
      messages.push_back("\nThe encoded colors define " +
                         std::to_string(count) +
                         " colors: the others are those of Fractint's "
                         "default palette.\n");
    }
    return decoded.value().palette;
  }
  return default_palette();
}
