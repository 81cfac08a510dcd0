/*
 * Turns the text of a parameter entry into view corners, an iteration limit and a palette source.
 * Each of the three public readers searches the text for its item by plain substring and reports
 * by its return code which source it used. Results go to the Entry or back into Settings, where a
 * value already set wins over the entry for maxiter and the colour-map names. The readers do not
 * depend on each other's results, but they need parameter_text to be filled first.
 */
#include "fractint/entry_fields.h"

#include <cstdlib>
#include <string>

#include "fractint/center_mag.h"
#include "output/pov_identifier.h"
#include "settings/paths.h"

namespace {

// Reads numbers as strtod does, never moving past the end of the text.
struct NumberReader {
  // Points into text owned by the caller, which must stay alive and unchanged while the reader is
  // in use.
  const char* p;

  // When no number starts here, strtod returns 0 and sets end to p, so the position stays put. A
  // text that ends early thus yields zeros: "1/2" reads as 1, 2, 0, 0.
  double number() {
    char* end;
    double value = std::strtod(p, &end);
    p = end;
    return value;
  }
  // Steps over one character whatever it is, so "1,2x3:4" reads like "1/2/3/4".
  void skip() {
    if (*p != '\0') ++p;
  }
};

// Opposite directions of x and y mean an upright view, whose bottom-left takes x from the top-left
// and y from the bottom-right. Equal directions mean a quarter turn, where the sources swap:
// top-left (-2, -1.5) and bottom-right (1, 1.5) give (1, -1.5). If either coordinate is equal in
// both corners, the third corner is left as it was.
void derive_third_corner(Corners& c) {
  bool x_rises = c.xbr > c.xtl;
  bool x_falls = c.xbr < c.xtl;
  bool y_rises = c.ybr > c.ytl;
  bool y_falls = c.ybr < c.ytl;
  if ((x_rises && y_falls) || (x_falls && y_rises)) {
    c.xbl = c.xtl;
    c.ybl = c.ybr;
  } else if ((x_rises && y_rises) || (x_falls && y_falls)) {
    c.xbl = c.xbr;
    c.ybl = c.ytl;
  }
}

// A derived colour-map name is made a POV-Ray identifier, with "c_" in
// front when it does not begin with a letter, is a reserved word, or would
// clash with the texture's identifier.
std::string with_colormap_prefix(const std::string& name,
                                 const std::string& texture_name) {
  std::string identifier = pov_identifier(name, "c_");
  return identifier == texture_name ? "c_" + identifier : identifier;
}

}  // namespace

int get_corners(const Settings& settings, Entry& entry, std::FILE* out) {
  size_t pos = entry.parameter_text.find("corners=");
  if (pos == std::string::npos) {
    // Fractint 19 and later save most views as a centre and magnification.
    size_t center = entry.parameter_text.find("center-mag=");
    if (center != std::string::npos) {
      entry.corners = center_mag_corners(
          read_center_mag(entry.parameter_text.c_str() + center + 11));
      return 3;
    }
    std::fprintf(out, "\n\nThere was an error in finding the corners of %s",
                 settings.parameter_name.c_str());
    return 0;
  }
  Corners& c = entry.corners;
  NumberReader in{entry.parameter_text.c_str() + pos + 8};
  // The item lists both x values before the y values, and the bottom y before the top one.
  c.xtl = in.number();
  in.skip();
  c.xbr = in.number();
  in.skip();
  c.ybr = in.number();
  in.skip();
  c.ytl = in.number();
  // Only a slash directly after the fourth number announces a third corner; after any other
  // character the rest is ignored.
  if (*in.p == '/') {
    in.skip();
    c.xbl = in.number();
    in.skip();
    c.ybl = in.number();
    return 2;
  }
  derive_third_corner(c);
  return 1;
}

int get_maxiter(Settings& settings, const Entry& entry) {
  if (settings.maxiter != 0) return 2;
  size_t pos = entry.parameter_text.find("maxiter=");
  if (pos == std::string::npos) {
    settings.maxiter = 150;
    return 0;
  }
  long long n =
      std::strtoll(entry.parameter_text.c_str() + pos + 8, nullptr, 10);
  // Keeps the low 32 bits, so -4 stays -4.
  settings.maxiter = static_cast<int32_t>(static_cast<unsigned long long>(n));
  return 1;
}

namespace {

// Colours without a palette file of their own take the colour-map name of
// the texture.
void name_colormap_after_texture(Settings& settings) {
  if (!settings.pov_colormap_name.empty()) return;
  const std::string& name = settings.pov_texture_name.empty()
                                ? settings.parameter_name
                                : settings.pov_texture_name;
  settings.pov_colormap_name =
      with_colormap_prefix(name, settings.pov_texture_name);
}

}  // namespace

int get_colormap_filename(Settings& settings, Entry& entry, std::FILE* out) {
  // The entry's colors= is consulted only when the view is not manual and no palette file is set
  // yet.
  if (!is_manual_view(settings) && settings.colormap_filename.empty()) {
    const std::string& text = entry.parameter_text;
    entry.colors_ptr = text.find("colors=");
    if (entry.colors_ptr == std::string::npos) {
      std::fprintf(out,
                   "\nThere is no color map in %s: using Fractint's default "
                   "palette.\n",
                   settings.parameter_name.c_str());
      name_colormap_after_texture(settings);
      return kDefaultPalette;
    }
    size_t start = entry.colors_ptr + 7;
    if (start >= text.size() || text[start] != '@') {
      name_colormap_after_texture(settings);
      return kEncodedColors;
    }
    // The explicit length 4 keeps the NUL in the set of end characters; without it the string
    // would stop before it.
    size_t end = text.find_first_of(std::string(" \n}\0", 4), start + 1);
    if (end == std::string::npos) end = text.size();
    settings.colormap_filename = text.substr(start + 1, end - start - 1);
    // Fractint reads "@royal" as royal.map.
    if (settings.colormap_filename.find('.') == std::string::npos) {
      settings.colormap_filename += ".map";
    }
  } else if (settings.colormap_filename.empty()) {
    std::fprintf(out,
                 "\nThere is no color map file given: using Fractint's "
                 "default palette.\n");
    name_colormap_after_texture(settings);
    return kDefaultPalette;
  }
  if (settings.pov_colormap_name.empty()) {
    // Cuts at the first dot, so "id-blues.map" gives "id-blues"; a name without a dot is taken
    // whole.
    std::string name = settings.colormap_filename.substr(
        0, settings.colormap_filename.find('.'));
    settings.pov_colormap_name =
        with_colormap_prefix(name, settings.pov_texture_name);
  }
  entry.colormap_file =
      join_path(settings.fractint_path, settings.colormap_filename);
  return kPaletteFile;
}
