// Fuzzes the parameter-entry reader and the item readers: the first line of
// the input is the entry name, the rest the parameter file's bytes.
#include <string>

#include "base/text_file.h"
#include "fractint/color_source.h"
#include "fractint/coloring_options.h"
#include "fractint/entry.h"
#include "fractint/entry_reader.h"
#include "fractint/fractal_type.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find('\n');
  if (cut == std::string::npos) return 0;
  Settings settings;
  settings.parameter_name = input.substr(0, cut);
  std::string text = from_dos_text(input.substr(cut + 1));
  list_entries(text);
  read_entries(text);
  // Found in any case, or reported with the close names of the file.
  read_entry("f.par", settings.parameter_name,
             [&](const std::string&) -> ReadText { return text; });
  std::optional<std::string> entry =
      extract_entry(text, settings.parameter_name);
  if (!entry) return 0;
  Diagnostics messages;
  const fractint::Entry items =
      fractint::read_entry_items(settings.parameter_name, *entry);
  fractint::view_corners(items);
  get_fractal_type(items, input.size() % 2 == 0, messages);
  read_coloring_options(items);
  ColorSource source = entry_color_source(items, PaletteChoice{}, messages);
  colormap_name("", "t", source);
  return 0;
}
