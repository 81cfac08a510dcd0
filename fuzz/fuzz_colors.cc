// Fuzzes the decoding of encoded colours and the palette-file reader, then
// the reduction of what they load. The first two bytes choose the starting
// bound and the longest span; the third whether the rest is a palette file.
#include <cstdio>
#include <string>

#include "colormap/color_table_loader.h"
#include "colormap/node_reduction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  Settings settings;
  settings.maxerrmin = static_cast<float>(data[0]) / 8.0f;
  settings.top = static_cast<int16_t>(data[1]) - 8;
  settings.node_limit = static_cast<int16_t>(2 + data[2] % 255);
  settings.pov_colormap_name = "c";
  std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
  ColorTable table;
  if (data[2] % 2 == 0) {
    read_palette(text, table);
  } else if (decode_colors(text.c_str(), table) != kColormapLoaded) {
    return 0;
  }
  std::FILE* out = std::fopen("/dev/null", "w");
  make_colormap(table, settings, out);
  std::fclose(out);
  if (!settings.pov_colormap_name.empty() &&
      table.nodes > settings.node_limit) {
    __builtin_trap();  // a map beyond the limit would not parse
  }
  return 0;
}
