#include "output/include_file.h"

#include <cmath>
#include <cstdio>

#include "base/version.h"
#include "output/fractint_colors.h"
#include "output/mirror_functions.h"
#include "output/number_format.h"
#include "output/object_text.h"
#include "output/pov_string.h"
#include "output/safe_file.h"

namespace {

// Formats numbers and remembers the first one that is not finite.
struct Numbers {
  std::string non_finite;

  std::string d(const char* name, double value) {
    note(name, std::isfinite(value));
    return double_to_string(value);
  }
  std::string f(const char* name, float value) {
    note(name, std::isfinite(value));
    return float_to_string(value);
  }
  void note(const char* name, bool finite) {
    if (!finite && non_finite.empty()) non_finite = name;
  }
};

// A colour map is written when the reduction found one within the node
// limit that has at least one node: POV-Ray refuses a color_map without
// entries, which is what a reduction that ran no pass (a starting bound
// above the largest) would give.
bool writes_colormap(const IncludeFile& file) {
  return !shown_picture(file) && !file.colormap_name.empty() &&
         file.color_map.fits && !file.color_map.nodes.empty();
}

// Fractint's colours look their colour map up by index.
bool indexed(const IncludeFile& file) {
  return std::holds_alternative<PatternColours>(file.pigment) ||
         std::holds_alternative<OrbitColours>(file.pigment);
}

// The rule of Fractint's colours, where the pigment has them.
const ColorRule* fractint_rule(const IncludeFile& file) {
  if (const auto* p = std::get_if<PatternColours>(&file.pigment)) {
    return &p->rule;
  }
  if (const auto* o = std::get_if<OrbitColours>(&file.pigment)) {
    return &o->rule;
  }
  return nullptr;
}

// The colour-map name the header shows: none when no map fitted.
std::string shown_colormap_name(const IncludeFile& file) {
  return file.color_map.fits ? file.colormap_name : "";
}

// A node's position: an indexed map's positions, (2i + 1) / 512, are
// written whole, so that a colour index finds its node exactly.
std::string position_text(float position, bool indexed, Numbers& numbers) {
  std::string text = numbers.f("a colour-map position", position);
  if (!indexed) return text;
  char exact[32];
  std::snprintf(exact, sizeof exact, "%.9g", static_cast<double>(position));
  return exact;
}

std::string colormap_block(const ColorMap& map, bool indexed,
                           Numbers& numbers) {
  std::string text = "     color_map {";
  for (const ColorMapNode& node : map.nodes) {
    // Fractint's channels run to 252, POV-Ray's to 1.
    float red = static_cast<double>(node.color.red) / 252.0;
    float green = static_cast<double>(node.color.green) / 252.0;
    float blue = static_cast<double>(node.color.blue) / 252.0;
    text += "\n          [ " + position_text(node.position, indexed, numbers);
    text += " color rgbf < " + numbers.f("a palette colour", red) + ", " +
            numbers.f("a palette colour", green) + ", " +
            numbers.f("a palette colour", blue) + ", 0 > ]";
  }
  return text + "  }\n";
}

// POV-Ray's pattern: "mandel N", or "julia <re, im>, N", with the exponent
// when it is not 2.
std::string pattern_text(const PovPattern& pattern, Numbers& numbers) {
  std::string text;
  if (pattern.julia) {
    text = "julia <" + numbers.d("the Julia parameter", pattern.c_re);
    text += ", " + numbers.d("the Julia parameter", pattern.c_im) + ">, " +
            std::to_string(pattern.iterations);
  } else {
    text = "mandel " + std::to_string(pattern.iterations);
  }
  if (pattern.exponent != 2) {
    text += " exponent " + std::to_string(pattern.exponent);
  }
  return text;
}

std::string origin(const IncludeFile& file, Numbers& numbers) {
  if (const auto* entry = std::get_if<EntryOrigin>(&file.origin)) {
    std::string text = "//      converted from parameter \"" + entry->entry +
                       "\" in \"" + entry->file + "\"\n";
    if (entry->julia_type) {
      text += "//      Fractal type " + *entry->julia_type + ", c = <" +
              numbers.d("the Julia parameter", entry->c_re);
      text += ", " + numbers.d("the Julia parameter", entry->c_im) + ">\n";
    }
    return text;
  }
  const ManualView& view = std::get<ManualView>(file.origin);
  std::string text = "//      Converted from the manual input parameters:\n";
  text += "//      xc=" + numbers.d("xc", view.xcenter);
  text += " , yc=" + numbers.d("yc", view.ycenter) + " , ";
  if (view.width != 0 && view.magnification == 0) {
    text += "width=" + numbers.d("wi", view.width);
  } else {
    text += "magnification=" + numbers.d("mg", view.magnification);
  }
  return text + "\n";
}

std::string colour_origin(const IncludeFile& file, Numbers& numbers) {
  std::string text;
  const char* what =
      shown_picture(file) ? "Colors of the picture" : "Color Map";
  const PictureFile* picture = shown_picture(file);
  if (picture && !picture->entry.own_palette.empty()) {
    text = "//      " + std::string(what) + ": " + picture->entry.own_palette +
           "\n";
  } else if (std::holds_alternative<EncodedColors>(file.colors)) {
    text = "//      " + std::string(what) + " converted from parameter data\n";
  } else if (std::holds_alternative<DefaultPalette>(file.colors)) {
    text = "//      " + std::string(what) + ": Fractint's default palette\n";
  } else {
    text = "//      " + std::string(what) + " converted from \"" +
           std::get<PaletteFile>(file.colors).filename + "\"\n";
  }
  if (shown_picture(file)) return text;
  std::string maxerr = numbers.f("the maximum error", file.color_map.maxerr);
  return text + "//      Maximum error in conversion = " + maxerr + "\n";
}

// What the picture of a drawn type is: its file and size, how it was drawn.
std::string picture_origin_lines(const PictureFile& picture) {
  return "//      Picture \"" + picture.name + "\" of " +
         std::to_string(picture.width) + "x" + std::to_string(picture.height) +
         " pixels, drawn as Fractint draws type " +
         drawn_type_name(picture.entry.type) +
         ":\n//      a picture, not resolution independent\n";
}

std::string header(const IncludeFile& file, const IncludeStyle& style,
                   Numbers& numbers) {
  std::string text =
      "//\n//      This Mandelbrot texture include file was created by\n"
      "//      Vintarex v" +
      std::string(kVersion) +
      "\n"
      "//\n"
      "//      File name \"" +
      file.names.texture_include_filename + "\"\n//\n" +
      "//      Texture name \"" + file.names.pov_texture_name + "\"";
  if (!style.colormap_inside) {
    text += "  Color Map name \"" + shown_colormap_name(file) + "\"\n";
  } else {
    text += "\n";
  }
  text += origin(file, numbers);
  text += colour_origin(file, numbers);
  if (const PictureFile* picture = shown_picture(file)) {
    text += picture_origin_lines(*picture);
  } else if (const ColorRule* rule = fractint_rule(file)) {
    text += "//      Colours as Fractint shows them, inside colour " +
            std::to_string(rule->inside_index) + "\n";
  }
  if (file.object) {
    text += object_header_lines(*file.object, file.names.pov_texture_name);
  }
  return text + "//\n//      updated: " + file.start_time + "//\n";
}

// The pattern the pigment shows, with its frequency and phase, up to the
// end of its line.
std::string pattern_line(const IncludeFile& file, const PovPattern& pattern,
                         const IncludeStyle& style, Numbers& numbers) {
  const Placement& p = file.placement;
  const std::string frequency_string = numbers.d("the frequency", p.frequency);
  // A shift of the placement is added; none leaves the setting as written,
  // a negative zero included.
  const std::string phase_string = numbers.d(
      "ph",
      p.phase == 0 ? style.phase : static_cast<double>(style.phase) + p.phase);
  const std::string frequency_factor_string =
      numbers.d("ff", style.frequency_factor);
  std::string text =
      pattern_text(pattern, numbers) + " frequency " + frequency_string;
  if (style.frequency_factor != 1.0f) text += "*" + frequency_factor_string;
  return text + " phase " + phase_string + "\n";
}

// The transforms that place the view, in the order they apply.
struct Transforms {
  std::string xtranslate, ytranslate, ztheta, ztheta_unskew, xscale,
      xscale_unskew, yscale;
};

Transforms transform_texts(const Placement& p, Numbers& numbers) {
  Transforms t;
  t.xtranslate = numbers.d("the x translation", p.xtranslate);
  t.ytranslate = numbers.d("the y translation", p.ytranslate);
  t.ztheta = numbers.d("the rotation", p.ztheta);
  t.ztheta_unskew = numbers.d("the unskew rotation", p.ztheta_unskew);
  t.xscale = numbers.d("the x scale", p.xscale);
  t.xscale_unskew = numbers.d("the unskew scale", p.xscale_unskew);
  t.yscale = numbers.d("the y scale", p.yscale);
  return t;
}

std::string transform_lines(const Placement& p, const Transforms& t) {
  const std::string indent(15, ' ');
  std::string text =
      indent + "translate < " + t.xtranslate + ", " + t.ytranslate + ", 0 >\n";
  if (p.ztheta_unskew != 0) {
    text += indent + "rotate < 0, 0, " + t.ztheta_unskew + " >\n";
  }
  if (p.xscale_unskew != 1.0) {
    text += indent + "scale < " + t.xscale_unskew + ", 1, 1 >\n";
  }
  if (p.ztheta != 0) {
    text += indent + "rotate < 0, 0, " + t.ztheta + " >\n";
  }
  return text + indent + "scale < " + t.xscale + ", " + t.yscale + ", 1 >\n";
}

// A picture's pigment: the gamma it is read with, unless the scene set it,
// and the image over the window.
std::string picture_text(const IncludeFile& file, const PictureFile& picture,
                         const IncludeStyle& style) {
  return "\n#ifndef (" + std::string(kPictureGamma) + ")\n  #declare " +
         kPictureGamma + " = 1;\n#end\n\n#declare " +
         file.names.pov_texture_name + " =\n     pigment { " +
         picture_pigment(picture, style.xwindow, style.ywindow) +
         "             }\n";
}

// The params= of the origin, formatted so that they are checked as the
// file's numbers are.
void check_params(const IncludeFile& file, Numbers& numbers) {
  if (const auto* entry = std::get_if<EntryOrigin>(&file.origin)) {
    if (entry->params) {
      numbers.d("params=", (*entry->params)[0]);
      numbers.d("params=", (*entry->params)[1]);
    }
  }
}

// The declarations and the pigment's opening of each kind of pigment.
struct Opening {
  std::string functions;
  std::string opening;
};

Opening pigment_opening(const IncludeFile& file, const IncludeStyle& style,
                        Numbers& numbers) {
  if (const auto* classic = std::get_if<ClassicPigment>(&file.pigment)) {
    return {"", pattern_line(file, classic->pattern, style, numbers)};
  }
  check_params(file, numbers);
  ColorFunctions colors;
  if (const auto* p = std::get_if<PatternColours>(&file.pigment)) {
    colors = mirrored_functions(
        pattern_colour_functions(pattern_text(p->pattern, numbers), p->count,
                                 p->rule, p->reads_escape, p->pattern.c_re,
                                 p->pattern.c_im),
        p->mirror);
  } else {
    const OrbitColours& o = std::get<OrbitColours>(file.pigment);
    colors = mirrored_functions(
        orbit_colour_functions(o.orbit ? &*o.orbit : nullptr, o.plan, o.rule),
        o.mirror);
  }
  return {colors.declarations,
          "function { " + colors.pigment_function + " }\n"};
}

// The pigment's declaration; `pattern` takes the pigment's pattern with
// its placement, where it has one.
std::string pigment(const IncludeFile& file, const IncludeStyle& style,
                    Numbers& numbers, std::string& pattern) {
  if (const PictureFile* picture = shown_picture(file)) {
    return picture_text(file, *picture, style);
  }
  // Every number is formatted, and so checked, before the text is put
  // together: the placement's first, so that its numbers are named first.
  const Transforms transforms = transform_texts(file.placement, numbers);
  const Opening opening = pigment_opening(file, style, numbers);
  std::string text = opening.functions + "\n#declare " +
                     file.names.pov_texture_name + " =\n     pigment { " +
                     opening.opening;
  if (writes_colormap(file)) {
    if (style.colormap_inside) {
      text += colormap_block(file.color_map, indexed(file), numbers);
    } else {
      text +=
          std::string(15, ' ') + "color_map { " + file.colormap_name + " }\n";
    }
  }
  pattern = opening.opening + transform_lines(file.placement, transforms);
  return text + transform_lines(file.placement, transforms) +
         "             }\n";
}

// The object's declaration, carrying the pigment.
Result<std::string> object_declaration(const IncludeFile& file,
                                       const IncludeStyle& style,
                                       const std::string& pattern) {
  ObjectPigment carried;
  carried.name = file.names.pov_texture_name;
  carried.pattern = pattern;
  carried.indexed = indexed(file);
  if (const PictureFile* picture = shown_picture(file)) {
    carried.picture = pov_path(picture->name);
  }
  carried.xwindow = style.xwindow;
  carried.ywindow = style.ywindow;
  return object_text(*file.object, carried);
}

}  // namespace

std::string write_colormap(const ColorMap& map) {
  Numbers numbers;
  return colormap_block(map, false, numbers);
}

const PictureFile* shown_picture(const IncludeFile& file) {
  return std::get_if<PictureFile>(&file.pigment);
}

Result<std::string> include_text(const IncludeFile& file,
                                 const IncludeStyle& style) {
  Numbers numbers;
  std::string text;
  if (style.header) text += header(file, style, numbers);
  if (!style.colormap_inside && writes_colormap(file)) {
    text += "\n#declare " + file.colormap_name + " =\n" +
            colormap_block(file.color_map, indexed(file), numbers);
  }
  std::string pattern;
  text += pigment(file, style, numbers, pattern);
  if (file.object && numbers.non_finite.empty()) {
    Result<std::string> object = object_declaration(file, style, pattern);
    if (!object.ok()) return object.error();
    text += object.value();
  }
  if (!numbers.non_finite.empty()) {
    return Error{Failure::kUnusableValue,
                 "\nThe include file " + file.path + " was not written: " +
                     numbers.non_finite + " is not a finite number\n"};
  }
  return text;
}
