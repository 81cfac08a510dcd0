/*
 * Names, places and encodes the picture an include file shows. picture_pigment() writes the text
 * that refers to the picture by its name, while picture_bytes() draws the same PictureFile and
 * hands the indices with the palette to the PNG encoder.
 */
#include "output/picture_pigment.h"

#include "drawing/draw_entry.h"
#include "output/number_format.h"
#include "output/png_file.h"
#include "output/pov_string.h"
#include "settings/paths.h"

std::string picture_name(const std::string& include_name) {
  std::string name = include_name;
  size_t dot = name.rfind('.');
  // The dot must lie in the file's own name: in "sub.d/view" the last dot belongs to the
  // directory, so .png is added and nothing is cut.
  if (dot != std::string::npos && dot >= directory_part(name).size()) {
    name.resize(dot);
  }
  return name + ".png";
}

std::string picture_pigment(const PictureFile& picture, float xwindow,
                            float ywindow) {
  // The corner pixels' centres lie on the window's corners.
  const double w = picture.width, h = picture.height;
  // There is one gap fewer than pixels, so both sizes must be at least 2: 5 pixels over a window 2
  // wide are 0.5 apart, and the whole picture is scaled to 2.5, half a pixel past each corner
  // centre.
  const double pixel_x = xwindow / (w - 1), pixel_y = ywindow / (h - 1);
  const PictureOrigin origin = drawn_type_row(picture.entry.type).origin;
  const double left = -xwindow / 2.0 + origin.x * pixel_x;
  const double top = ywindow / 2.0 - origin.y * pixel_y;
  const std::string indent(15, ' ');
  return "image_map { png " + pov_path(picture.name) + " gamma " +
         kPictureGamma + " once }\n" + indent + "scale < " +
         double_to_string(w * pixel_x) + ", " + double_to_string(h * pixel_y) +
         ", 1 >\n" + indent + "translate < " + double_to_string(left) + ", " +
         double_to_string(top - h * pixel_y) + ", 0 >\n";
}

Result<std::string> picture_bytes(const PictureFile& picture,
                                  const DrawControl& control) {
  std::optional<std::string> bytes = png_bytes(
      draw_entry(picture.entry, picture.width, picture.height, control),
      picture.palette);
  if (!bytes) {
    return Error{Failure::kOutputFailed,
                 "\nThe picture " + picture.path + " could not be encoded\n"};
  }
  return *bytes;
}

std::string unwritten_picture_warning(const PictureFile& picture) {
  return "vintarex: warning: -o - writes the include text alone: the "
         "picture " +
         picture.name + " it shows is not written\n";
}
