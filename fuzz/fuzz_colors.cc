// Fuzzes the decoding of encoded colours and the palette-file reader, then
// the reduction of what they load. The first two bytes choose the starting
// bound and the longest span, the third the node limit and whether the rest
// is a palette file.
#include <string>

#include "colormap/node_reduction.h"
#include "colormap/palette_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  Settings settings;
  settings.maxerrmin = static_cast<float>(data[0]) / 8.0f;
  settings.top = static_cast<int16_t>(data[1]) - 8;
  settings.node_limit = static_cast<int16_t>(2 + data[2] % 255);
  std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
  Palette palette;
  if (data[2] % 2 == 0) {
    palette = read_palette(text).palette;
  } else {
    Result<DecodedColors> decoded = decode_colors(text);
    if (!decoded.ok()) return 0;
    palette = decoded.value().palette;
  }
  Messages messages;
  ColorMap map = make_colormap(palette, settings, messages);
  if (map.fits &&
      map.nodes.size() > static_cast<size_t>(*settings.node_limit)) {
    __builtin_trap();  // a map beyond the limit would not parse
  }
  return 0;
}
