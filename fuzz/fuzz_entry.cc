// Fuzzes the parameter-entry reader and the field readers: the first line
// of the input is the entry name, the rest the parameter file's bytes.
#include <cstdio>
#include <string>

#include "fractint/entry_fields.h"
#include "fractint/entry_reader.h"
#include "fractint/fractal_type.h"
#include "settings/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find('\n');
  if (cut == std::string::npos) return 0;
  Settings settings;
  settings.parameter_name = input.substr(0, cut);
  settings.pov_texture_name = "t";
  Entry entry;
  std::string text = from_dos_text(input.substr(cut + 1));
  if (extract_entry(text, settings.parameter_name, &entry.parameter_text) !=
      kEntryFound) {
    return 0;
  }
  std::FILE* out = std::fopen("/dev/null", "w");
  get_corners(settings, entry, out);
  get_maxiter(settings, entry);
  get_fractal_type(entry.parameter_text, entry.type, out);
  get_colormap_filename(settings, entry, out);
  std::fclose(out);
  return 0;
}
