// Pictures of palette indices written as PNG files, for POV-Ray's
// image_map.
#ifndef VINTAREX_OUTPUT_PNG_FILE_H_
#define VINTAREX_OUTPUT_PNG_FILE_H_

#include <optional>
#include <string>

#include "colormap/palette.h"
#include "drawing/index_picture.h"

/// The bytes of a PNG file of `picture` with 8-bit palette indices, its
/// palette the colours of `palette` as Fractint shows them (each channel
/// value / 252, rounded to 8 bits); nothing when libpng fails.
std::optional<std::string> png_bytes(const IndexPicture& picture,
                                     const Palette& palette);

#endif  // VINTAREX_OUTPUT_PNG_FILE_H_
