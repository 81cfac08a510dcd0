// The pigment of a type the converter draws as Fractint does: an image_map
// of the picture, written as a PNG file beside the include file, over the
// window the view is placed on.
#ifndef VINTAREX_OUTPUT_PICTURE_PIGMENT_H_
#define VINTAREX_OUTPUT_PICTURE_PIGMENT_H_

#include <string>

#include "base/error.h"
#include "colormap/palette.h"
#include "drawing/draw_control.h"
#include "drawing/drawn_entry.h"

/// The identifier a scene may declare before including the file: the
/// gamma POV-Ray reads the picture with (1 unless declared; a scene with
/// assumed_gamma 2.2 declares 2.2, so that the picture's colours are those
/// of the textures' colour maps).
constexpr const char* kPictureGamma = "vintarex_picture_gamma";

/// A picture an include file shows.
struct PictureFile {
  std::string path;  // where the PNG file is written
  std::string name;  // as the include file names it
  int width = 0, height = 0;
  DrawnEntry entry;  // what is drawn
  Palette palette;   // the colours, as Fractint shows them
};

/// The name of the picture of the include file `include_name`: its
/// extension replaced by .png (added where it has none).
std::string picture_name(const std::string& include_name);

/// The pigment's body: the image_map and the scale and translation that lay
/// the picture over the window of `xwindow` by `ywindow` the view is
/// mapped onto, up to the pigment's closing brace.
std::string picture_pigment(const PictureFile& picture, float xwindow,
                            float ywindow);

/// The bytes of the PNG file: the picture drawn under `control` and
/// encoded, or the error of a picture that cannot be encoded.
Result<std::string> picture_bytes(const PictureFile& picture,
                                  const DrawControl& control = DrawControl{});

/// The warning of a run that writes the include text alone: the picture it
/// shows is not written.
std::string unwritten_picture_warning(const PictureFile& picture);

#endif  // VINTAREX_OUTPUT_PICTURE_PIGMENT_H_
