// Draws one entry three ways side by side, as a binary PPM on standard
// output: Fractint's picture (the model), POV-Ray's render of the entry's
// include file with fc=y, and its render without. For the README.
//
// Usage: vintarex_fractint_colors_picture FILE.par ENTRY MAPS_DIR > OUT.ppm
#include <cstdio>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "colormap/palette_loader.h"
#include "conversion/conversion.h"
#include "fractint/entry_reader.h"
#include "fractint_picture.h"
#include "povray.h"
#include "reference_picture.h"
#include "sandbox.h"
#include "settings/paths.h"

namespace {

// The 4:3 shape matches the 2 by 1.5 given to the scene in render(), so changing one side here
// means changing that too.
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kGap = 8;

// POV-Ray's render of the entry converted with or without fc=y.
Picture render(const std::string& povray, const std::string& entry,
               const FileReader& read, bool fc) {
  Settings settings;
  settings.fractint_colors = fc;
  settings.pov_texture_name = "view";
  if (!fc) settings.node_limit = 256;  // the usual texture at its best
  ConversionReport report = convert(settings, derive_output_names(settings),
                                    ParameterEntry{entry}, read, "\n");
  // The names have to agree across the two files: the scene includes view.inc and uses the texture
  // "view", which is the name set in pov_texture_name above.
  Sandbox box;
  box.write("view.inc", report.result.value().text);
  box.write("scene.pov", flat_view_scene("view.inc", "view", 2, 1.5));
  return *render_scene(povray, box.dir(), "scene.pov", kWidth, kHeight).picture;
}

// Fractint's picture at the same pixel centres, in its colours.
Picture model(const std::string& entry, const Palette& palette) {
  FractintView view = fractint_view(entry).value();
  const Corners& c = view.corners;
  // Three corners, bottom left, bottom right and top left, fix the view, so a rotated or skewed
  // one keeps its shape.
  const ViewCorners corners{{c.xbl, c.ybl}, {c.xbr, c.ybr}, {c.xtl, c.ytl}};
  Picture picture{kWidth, kHeight, {}};
  // Pixels are appended, not indexed, so y has to stay the outer loop.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb& rgb = palette[fractint_index_at(
          view, pixel_point(corners, x, y, kWidth, kHeight))];
      // Scales 0..252 to 0..255, and the added 0.5 makes the cast round to nearest: 126 gives
      // 127.5 + 0.5 = 128, and 252 gives 255. A larger component would not fit the byte.
      auto level = [](float v) {
        return static_cast<uint8_t>(v / 252.0 * 255.0 + 0.5);
      };
      picture.pixels.push_back(
          {level(rgb.red), level(rgb.green), level(rgb.blue)});
    }
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FILE.par ENTRY MAPS_DIR > OUT.ppm\n",
                 argv[0]);
    return 2;
  }
  std::string path = argv[1];
  // An unreadable file or an unknown entry throws here, before anything reaches standard output.
  std::string entry =
      extract_entry(read_dos_text(path).value(), argv[2]).value();
  std::vector<std::string> dirs = {path.substr(0, path.rfind('/')), argv[3]};
  FileReader read = [dirs](const std::string& p) -> std::optional<std::string> {
    for (const std::string& dir : dirs) {
      // Only the file name of p is used, so "maps/x.map" is sought as "x.map", first beside the
      // parameter file and then in MAPS_DIR.
      if (auto text = read_dos_text(join_path(dir, p.substr(p.rfind('/') + 1))))
        return text;
    }
    return std::nullopt;
  };
  std::string povray = find_povray();
  Settings settings;
  settings.fractint_colors = true;
  Messages ignored;
  ColorSource source = entry_color_source(settings, entry, ignored);
  Palette palette = load_palette(source, read, ignored).value();
  // Only a palette read from a file is adjusted; encoded and default colours stay as loaded.
  if (std::holds_alternative<PaletteFile>(source)) {
    palette = as_fractint_loads(palette);
  }
  std::vector<Picture> panels = {model(entry, palette),
                                 render(povray, entry, read, true),
                                 render(povray, entry, read, false)};
  // 3 * 320 + 2 * 8 = 976 pixels, which the loops below must fill exactly in each row.
  int width = 3 * kWidth + 2 * kGap;
  std::printf("P6\n%d %d\n255\n", width, kHeight);
  // PPM stores whole rows, so each row crosses all three panels before the next begins.
  for (int y = 0; y < kHeight; ++y) {
    for (size_t k = 0; k < panels.size(); ++k) {
      if (k > 0) {
        for (int g = 0; g < kGap; ++g)
          std::fwrite("\xff\xff\xff", 1, 3, stdout);
      }
      for (int x = 0; x < kWidth; ++x) {
        const Pixel& p = panels[k].at(x, y);
        std::fputc(p.r, stdout);
        std::fputc(p.g, stdout);
        std::fputc(p.b, stdout);
      }
    }
  }
  return 0;
}
