#include "output/include_file.h"

#include <cmath>
#include <cstdio>

#include "output/number_format.h"
#include "output/safe_file.h"

namespace {

// Formats numbers and remembers the first one that is not finite.
struct Numbers {
  std::string* non_finite;

  std::string d(const char* name, double value) {
    note(name, std::isfinite(value));
    return double_to_string(value);
  }
  std::string f(const char* name, float value) {
    note(name, std::isfinite(value));
    return float_to_string(value);
  }
  void note(const char* name, bool finite) {
    if (!finite && non_finite->empty()) *non_finite = name;
  }
};

// A colour map is written when it has a name and at least one node: POV-Ray
// refuses a color_map without entries, which is what a reduction that ran
// no pass (a starting bound above the largest) would give.
bool writes_colormap(const Record& r) {
  if (r.settings.pov_colormap_name.empty()) return false;
  for (int i = 1; i <= 256; ++i) {
    if (r.colors.color[i][kMark] == kNode) return true;
  }
  return false;
}

std::string colormap_block(const ColorTable& table, Numbers& numbers) {
  std::string text = "     color_map {";
  for (int i = 1; i <= 256; ++i) {
    const float* row = table.color[i];
    if (row[kMark] != kNode) continue;
    float position = static_cast<double>(i - 1) / 255.0;
    float red = static_cast<double>(row[kRed]) / 252.0;
    float green = static_cast<double>(row[kGreen]) / 252.0;
    float blue = static_cast<double>(row[kBlue]) / 252.0;
    text += "\n          [ " + numbers.f("a colour-map position", position);
    text += " color rgbf < " + numbers.f("a palette colour", red) + ", " +
            numbers.f("a palette colour", green) + ", " +
            numbers.f("a palette colour", blue) + ", 0 > ]";
  }
  return text + "  }\n";
}

// POV-Ray's pattern for the fractal: "mandel N", or "julia <re, im>, N",
// with the exponent when it is not 2.
std::string pattern(const FractalType& type, int32_t maxiter,
                    Numbers& numbers) {
  std::string text;
  if (type.pattern == Pattern::kJulia) {
    text = "julia <" + numbers.d("the Julia parameter", type.julia_re);
    text += ", " + numbers.d("the Julia parameter", type.julia_im) + ">, " +
            std::to_string(maxiter);
  } else {
    text = "mandel " + std::to_string(maxiter);
  }
  if (type.exponent != 2) text += " exponent " + std::to_string(type.exponent);
  return text;
}

std::string header(const Record& r, Numbers& numbers) {
  const Settings& s = r.settings;
  std::string text =
      "//\n//      This Mandelbrot texture include file was created by\n"
      "//      Vintarex v0.5\n"
      "//\n"
      "//      File name \"" +
      s.texture_include_filename + "\"\n//\n" + "//      Texture name \"" +
      s.pov_texture_name + "\"";
  if (s.ce_flag == 0) {
    text += "  Color Map name \"" + s.pov_colormap_name + "\"\n";
  } else {
    text += "\n";
  }
  if (!is_manual_view(s)) {
    text += "//      converted from parameter \"" + s.parameter_name +
            "\" in \"" + s.parameter_filename + "\"\n";
    const FractalType& type = r.entry.type;
    if (type.pattern == Pattern::kJulia) {
      text += "//      Fractal type " + type.name + ", c = <" +
              numbers.d("the Julia parameter", type.julia_re);
      text += ", " + numbers.d("the Julia parameter", type.julia_im) + ">\n";
    }
  } else {
    text += "//      Converted from the manual input parameters:\n";
    text += "//      xc=" + numbers.d("xc", s.xcenter);
    text += " , yc=" + numbers.d("yc", s.ycenter) + " , ";
    if (s.width != 0 && s.magnification == 0) {
      text += "width=" + numbers.d("wi", s.width);
    } else {
      text += "magnification=" + numbers.d("mg", s.magnification);
    }
    text += "\n";
  }
  std::string maxerr = numbers.f("the maximum error", r.colors.maxerr);
  if (r.colormap_filename_ret == kEncodedColors) {
    text += "//      Color Map converted from parameter data\n";
    text += "//      Maximum error in conversion = " + maxerr + "\n";
  }
  if (r.colormap_filename_ret == kDefaultPalette) {
    text += "//      Color Map: Fractint's default palette\n";
    text += "//      Maximum error in conversion = " + maxerr + "\n";
  }
  if (!s.colormap_filename.empty()) {
    text +=
        "//      Color Map converted from \"" + s.colormap_filename + "\"\n";
    text += "//      Maximum error in conversion = " + maxerr + "\n";
  }
  return text + "//\n//      updated: " + r.date_time_string + "//\n";
}

std::string pigment(const Record& r, Numbers& numbers) {
  const Settings& s = r.settings;
  const Placement& p = r.placement;
  // Formatted one by one, so that the first value that is not finite is the
  // one named.
  const std::string xtranslate_string =
      numbers.d("the x translation", p.xtranslate);
  const std::string ytranslate_string =
      numbers.d("the y translation", p.ytranslate);
  const std::string ztheta_string = numbers.d("the rotation", p.ztheta);
  const std::string ztheta_unskew_string =
      numbers.d("the unskew rotation", p.ztheta_unskew);
  const std::string xscale_string = numbers.d("the x scale", p.xscale);
  const std::string xscale_unskew_string =
      numbers.d("the unskew scale", p.xscale_unskew);
  const std::string yscale_string = numbers.d("the y scale", p.yscale);
  const std::string frequency_string = numbers.d("the frequency", p.frequency);
  const std::string phase_string = numbers.d("ph", s.phase);
  const std::string frequency_factor_string =
      numbers.d("ff", s.frequency_factor);

  const std::string indent(15, ' ');
  std::string text = "\n#declare " + s.pov_texture_name +
                     " =\n     pigment { " +
                     pattern(r.entry.type, s.maxiter, numbers) + " frequency " +
                     frequency_string;
  if (s.frequency_factor != 1.0f) text += "*" + frequency_factor_string;
  text += " phase " + phase_string + "\n";
  if (writes_colormap(r)) {
    if (s.ce_flag != 0) {
      text += colormap_block(r.colors, numbers);
    } else {
      text += indent + "color_map { " + s.pov_colormap_name + " }\n";
    }
  }
  text += indent + "translate < " + xtranslate_string + ", " +
          ytranslate_string + ", 0 >\n";
  if (p.ztheta_unskew != 0) {
    text += indent + "rotate < 0, 0, " + ztheta_unskew_string + " >\n";
  }
  if (p.xscale_unskew != 1.0) {
    text += indent + "scale < " + xscale_unskew_string + ", 1, 1 >\n";
  }
  if (p.ztheta != 0) {
    text += indent + "rotate < 0, 0, " + ztheta_string + " >\n";
  }
  text +=
      indent + "scale < " + xscale_string + ", " + yscale_string + ", 1 >\n";
  return text + "             }\n";
}

}  // namespace

std::string write_colormap(const ColorTable& table) {
  std::string ignored;
  Numbers numbers{&ignored};
  return colormap_block(table, numbers);
}

std::string include_text(const Record& r, std::string* non_finite) {
  non_finite->clear();
  Numbers numbers{non_finite};
  std::string text;
  if (r.settings.ih_flag != 0) text += header(r, numbers);
  if (r.settings.ce_flag == 0 && writes_colormap(r)) {
    text += "\n#declare " + r.settings.pov_colormap_name + " =\n" +
            colormap_block(r.colors, numbers);
  }
  return text + pigment(r, numbers);
}

int write_include_file(const Record& r) {
  const Settings& s = r.settings;
  std::string non_finite;
  std::string text = include_text(r, &non_finite);
  if (!non_finite.empty()) {
    std::fprintf(r.out,
                 "\nThe include file %s was not written: %s is not a finite "
                 "number\n",
                 s.texture_file.c_str(), non_finite.c_str());
    return kOutputNotFinite;
  }
  WriteResult result = s.ti_mode == "a" ? append_file(s.texture_file, text)
                                        : replace_file(s.texture_file, text);
  if (result == WriteResult::kOpenFailed) {
    std::fprintf(
        r.out, "\nThere was an error opening the include file %s for output\n",
        s.texture_file.c_str());
    return kOutputFailed;
  }
  if (result == WriteResult::kWriteFailed) {
    std::fprintf(r.out, "\nThere was an error writing the include file %s\n",
                 s.texture_file.c_str());
    return kOutputFailed;
  }
  return kOutputWritten;
}
