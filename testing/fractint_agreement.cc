/*
 * Measures how closely a POV-Ray render shows Fractint's colours, either against indices computed
 * by the model or against a picture Fractint drew. The entry functions convert an entry in memory,
 * write the include file and a flat scene into a sandbox, render that scene and compare it pixel
 * by pixel. Each comparison maps an index through a palette and tolerates a difference of 8 per
 * 8-bit channel. Pixels next to a change of index are left out or counted apart, as a tiny shift
 * of the sampling point can change their colour.
 */
#include "fractint_agreement.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "colormap/palette_loader.h"
#include "conversion/conversion.h"
#include "conversion/formula_orbit.h"
#include "fractint/coloring_options.h"
#include "fractint/entry.h"
#include "povray.h"
#include "reference_picture.h"
#include "sandbox.h"

namespace {

// Palette channels run to 252, so they are scaled to 255 before comparing: 126 becomes 127.5 and
// matches values from 120 to 135.
bool near(float channel, uint8_t value) {
  return std::abs(channel / 252.0 * 255.0 - value) <= 8;
}

}  // namespace

ColorAgreement fractint_color_agreement(const FractintView& view,
                                        const Palette& palette,
                                        const Picture& picture) {
  const Corners& c = view.corners;
  const ViewCorners corners{{c.xbl, c.ybl}, {c.xbr, c.ybr}, {c.xtl, c.ytl}};
  // The model can be asked about points outside the picture, so pixels on the border have four
  // neighbours too and are compared like the rest.
  auto index = [&](int x, int y) {
    return fractint_index_at(
        view, pixel_point(corners, x, y, picture.width, picture.height));
  };
  ColorAgreement a;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      int i = index(x, y);
      if (index(x - 1, y) != i || index(x + 1, y) != i ||
          index(x, y - 1) != i || index(x, y + 1) != i) {
        continue;
      }
      const Rgb& want = palette[i];
      const Pixel& got = picture.at(x, y);
      // Where no pixel is off a boundary this stays 0, and share() then gives 0 instead of
      // dividing by zero.
      ++a.compared;
      if (near(want.red, got.r) && near(want.green, got.g) &&
          near(want.blue, got.b)) {
        ++a.equal;
      }
    }
  }
  return a;
}

PictureAgreement picture_agreement(const IndexPicture& fractint,
                                   const std::vector<Pixel>& palette,
                                   const Picture& render) {
  PictureAgreement a;
  // A size mismatch leaves both counts at 0, so it reads as a share of 0 and not as a match.
  if (render.width != fractint.width || render.height != fractint.height) {
    return a;
  }
  auto close = [](uint8_t want, uint8_t got) {
    return std::abs(int{want} - int{got}) <= 8;
  };
  const int w = fractint.width, h = fractint.height;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int i = fractint.at(x, y);
      // The palette must have a colour for each index in the picture; parse_rgb_palette ensures
      // this for 8-bit indices by demanding 256.
      const Pixel& want = palette[i];
      const Pixel& got = render.at(x, y);
      bool equal =
          close(want.r, got.r) && close(want.g, got.g) && close(want.b, got.b);
      ++a.all.compared;
      if (equal) ++a.all.equal;
      // The bounds tests come first so that no neighbour outside the picture is read. Border
      // pixels are never flat: at 320x240 at most 318 x 238 pixels are.
      bool flat = x > 0 && y > 0 && x + 1 < w && y + 1 < h &&
                  fractint.at(x - 1, y) == i && fractint.at(x + 1, y) == i &&
                  fractint.at(x, y - 1) == i && fractint.at(x, y + 1) == i;
      if (!flat) continue;
      ++a.flat.compared;
      if (equal) ++a.flat.equal;
    }
  }
  return a;
}

std::optional<std::vector<Pixel>> parse_rgb_palette(const std::string& text) {
  std::istringstream lines(text);
  std::vector<Pixel> palette;
  int r, g, b;
  // Extraction stops at the end of the text or at something that is not a number. A list cut short
  // that way fails the size check below.
  while (lines >> r >> g >> b) {
    if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) {
      return std::nullopt;
    }
    palette.push_back(Pixel{static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                            static_cast<uint8_t>(b)});
  }
  if (palette.size() != 256) return std::nullopt;
  return palette;
}

// Width and height must be at least 2, since each less one is a divisor. At width 320 the window
// is 2 * 320 / 319 wide, so pixels lie 2 / 319 apart and the outer centres span exactly 2.
std::string fractint_pixel_scene(const std::string& include,
                                 const std::string& pigment, int width,
                                 int height) {
  // POV-Ray puts its pixel centres half a pixel inside its camera's
  // window: a window W/(W-1) times wider than the view puts them on
  // Fractint's.
  return flat_view_scene(include, pigment, 2.0 * width / (width - 1),
                         1.5 * height / (height - 1));
}

Result<FractintView> entry_view(const std::string& entry,
                                const Settings& settings,
                                const FileReader& read_file) {
  const fractint::Entry items = fractint::read_entry_items("", entry);
  // Only type=formula needs its formula's text looked up; other types are modelled without reading
  // a file.
  if (read_fractal_type(items).formula != Formula::kFormula) {
    return fractint_view(entry);
  }
  Result<FoundFormula> found =
      find_entry_formula(fractint_folders(settings), items, read_file);
  if (!found.ok()) return found.error();
  return fractint_view(entry, &found.value().text);
}

EntryAgreement entry_agreement(const std::string& povray,
                               const std::string& entry, const Settings& base,
                               const FileReader& read_file, int width,
                               int height) {
  // Entries that cannot be compared fairly are turned away before the costly conversion and
  // render, with a "passed over" text that tells them from real failures.
  Result<FractintView> view = entry_view(entry, base, read_file);
  if (!view.ok()) return {"passed over: " + view.error().message, {}};
  const fractint::Entry items =
      fractint::read_entry_items(base.parameter_name, entry);
  std::vector<std::string> unshown =
      read_coloring_options(items).value().unshown;
  if (!unshown.empty()) return {"passed over: not carried: " + unshown[0], {}};
  Settings settings = base;
  settings.fractint_colors = true;
  // The scene refers to the pigment by this name, so it must equal the one given to
  // flat_view_scene.
  settings.pov_texture_name = "view";
  ConversionReport report =
      convert(settings, derive_output_names(settings), items, read_file, "\n");
  if (!report.result.ok()) {
    return {"failed: " + report.result.error().message, {}};
  }
  const IncludeFile& file = report.result.value().file;
  Messages ignored;
  Result<Palette> palette = load_palette(file.colors, read_file, ignored);
  // Colours from a palette file are first changed as Fractint changes them on loading; colours
  // held in the entry are used as they are.
  Palette shown = std::holds_alternative<PaletteFile>(file.colors)
                      ? as_fractint_loads(palette.value())
                      : palette.value();
  Sandbox box;
  box.write("view.inc", report.result.value().text);
  // The window is not widened here, because fractint_color_agreement computes the model's indices
  // at the render's own pixel centres.
  box.write("scene.pov", flat_view_scene("view.inc", "view", 2, 1.5));
  RenderResult render =
      render_scene(povray, box.dir(), "scene.pov", width, height);
  if (!render.picture) return {"render failed: " + render.log, {}};
  return {"", fractint_color_agreement(view.value(), shown, *render.picture)};
}

DrawnAgreement drawn_picture_agreement(const std::string& povray,
                                       const std::string& entry,
                                       const Settings& base,
                                       const FileReader& read_file,
                                       const IndexPicture& drawn) {
  const int w = drawn.width, h = drawn.height;
  Settings settings = base;
  settings.fractint_colors = true;
  settings.pov_texture_name = "view";
  // The conversion is told the size of the drawn picture, which is also the size rendered, so
  // pixels pair up one to one.
  settings.image_size = ImageSize{w, h};
  ConversionReport report =
      convert(settings, derive_output_names(settings),
              fractint::read_entry_items(settings.parameter_name, entry),
              read_file, "\n");
  if (!report.result.ok()) {
    return {"failed: " + report.result.error().message, {}, {}};
  }
  const IncludeFile& file = report.result.value().file;
  Messages ignored;
  Result<Palette> palette = load_palette(file.colors, read_file, ignored);
  if (!palette.ok()) return {"no palette: " + palette.error().message, {}, {}};
  Palette shown = std::holds_alternative<PaletteFile>(file.colors)
                      ? as_fractint_loads(palette.value())
                      : palette.value();
  Sandbox box;
  box.write("view.inc", report.result.value().text);
  // The window widened by a pixel's share each way puts the render's pixel
  // centres on Fractint's, whose corner pixels' centres are the corners.
  box.write("scene.pov", flat_view_scene("view.inc", "view", 2.0 * w / (w - 1),
                                         1.5 * h / (h - 1)));
  RenderResult render = render_scene(povray, box.dir(), "scene.pov", w, h);
  if (!render.picture) return {"render failed: " + render.log, {}, {}};
  auto index = [&](int x, int y) { return drawn.indices[y * w + x]; };
  ColorAgreement inner, every;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int i = index(x, y);
      const Rgb& want = shown[i];
      const Pixel& got = render.picture->at(x, y);
      bool equal = near(want.red, got.r) && near(want.green, got.g) &&
                   near(want.blue, got.b);
      ++every.compared;
      every.equal += equal;
      // Border pixels count in `every` only. Testing the border first also keeps the neighbour
      // lookups inside `drawn.indices`.
      if (x == 0 || y == 0 || x + 1 == w || y + 1 == h ||
          index(x - 1, y) != i || index(x + 1, y) != i ||
          index(x, y - 1) != i || index(x, y + 1) != i) {
        continue;
      }
      ++inner.compared;
      inner.equal += equal;
    }
  }
  return {"", inner, every};
}
