/*
 * Encodes palette indices and 256 colours into PNG bytes kept in memory. png_bytes owns the
 * colours, the row pointers and the output string, while write makes the libpng calls that fill
 * that string through append.
 */
#include "output/png_file.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <vector>

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
  bytes->append(reinterpret_cast<const char*>(data), length);
}

void flush(png_structp) {}

png_byte channel(float value) {
  // 252 becomes 255 and 128 becomes 129.52, rounded to 130; 300 gives 304 and is capped below.
  double v = std::round(static_cast<double>(value) * 255.0 / 252.0);
  // Phrased as a negation so that NaN, like a negative value, ends as 0 instead of reaching the
  // cast.
  if (!(v > 0)) return 0;
  return static_cast<png_byte>(v > 255 ? 255 : v);
}

// Writes the picture; false when libpng gives up. Only plain data lives
// across the jump back from an error.
bool write(png_structp png, png_infop info, const IndexPicture& picture,
           const png_color* colors, png_bytep* rows) {
  // An error in the calls below returns here a second time with a non-zero value, so this must
  // come before them.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, picture.width, picture.height, 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colors, 256);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<std::string> png_bytes(const IndexPicture& picture,
                                     const Palette& palette) {
  std::vector<png_color> colors(256);
  for (int k = 0; k < 256; ++k) {
    colors[k] = png_color{channel(palette[k].red), channel(palette[k].green),
                          channel(palette[k].blue)};
  }
  std::vector<png_bytep> rows(picture.height);
  for (int y = 0; y < picture.height; ++y) {
    // The rows point straight into the picture, which must hold width * height indices without
    // padding between rows. The cast only suits libpng's non-const parameter.
    rows[y] = const_cast<png_bytep>(picture.indices.data()) +
              static_cast<size_t>(y) * picture.width;
  }
  std::string bytes;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return std::nullopt;
  }
  png_set_write_fn(png, &bytes, append, flush);
  bool written = write(png, info, picture, colors.data(), rows.data());
  // Runs after success and failure alike, so neither path leaks the libpng structures.
  png_destroy_write_struct(&png, &info);
  if (!written) return std::nullopt;
  return bytes;
}
