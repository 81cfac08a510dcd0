// 8-bit pictures: RGB ones as POV-Ray writes them (binary PPM), and pictures
// of palette indices (binary PGM).
#ifndef VINTAREX_TESTING_PICTURE_H_
#define VINTAREX_TESTING_PICTURE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/index_picture.h"

/// One pixel, 0 to 255 in each channel.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0;
};

/// A picture stored row by row from the top-left corner.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  /// The pixel in column x of row y (row 0 at the top).
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
};

/// Reads a binary PPM (P6, maximum value 255, comments allowed in the header);
/// nothing when the bytes are no such file or are cut short.
std::optional<Picture> parse_ppm(const std::string& bytes);

/// Reads a binary PGM (P5, maximum value 255) whose bytes are palette
/// indices; nothing when the bytes are no such file or are cut short.
std::optional<IndexPicture> parse_pgm(const std::string& bytes);

#endif  // VINTAREX_TESTING_PICTURE_H_
