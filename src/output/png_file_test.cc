/*
 * Encodes a small picture and reads it back with libpng's simplified interface, so that the test
 * compares colours pixel by pixel rather than the compressed bytes. A failed read gives an empty
 * Decoded, which the size assertions catch before any index is used.
 */
#include "output/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

namespace {

// The picture and palette a PNG file holds, read back with libpng.
struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;
  std::vector<png_color> colors;
};

Decoded decode(const std::string& bytes) {
  Decoded d;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return d;
  }
  // Asks for one index byte per pixel and a separate map of three bytes per colour, which is why
  // the loop below moves by 3.
  image.format = PNG_FORMAT_RGB_COLORMAP;
  d.width = image.width;
  d.height = image.height;
  d.indices.resize(PNG_IMAGE_SIZE(image));
  std::vector<uint8_t> map(PNG_IMAGE_COLORMAP_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, d.indices.data(), 0,
                             map.data())) {
    // A fresh value drops the sizes set above, so a failure halfway also shows as width 0.
    return Decoded{};
  }
  for (size_t k = 0; k + 2 < map.size(); k += 3) {
    d.colors.push_back(png_color{map[k], map[k + 1], map[k + 2]});
  }
  return d;
}

}  // namespace

TEST(PngBytes, HoldTheIndicesAndFractintsColours) {
  IndexPicture picture = blank_picture(3, 2);
  picture.indices = {0, 1, 2, 255, 1, 0};
  // Zeroed entries make index 0 black.
  Palette palette{};
  palette[1] = Rgb{252, 0, 4};     // 63 and 1 of 63
  palette[2] = Rgb{128, 64, 300};  // a palette file's value above 252
  palette[255] = Rgb{4, 8, 12};
  std::optional<std::string> bytes = png_bytes(picture, palette);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
  Decoded d = decode(*bytes);
  ASSERT_EQ(d.width, 3);
  ASSERT_EQ(d.height, 2);
  // libpng gives the colours in the order the pixels first use them.
  std::vector<std::array<int, 3>> shown;
  for (uint8_t i : d.indices) {
    shown.push_back({d.colors[i].red, d.colors[i].green, d.colors[i].blue});
  }
  // Each pixel is looked up through the decoded map, so its order does not matter. The 64 of the
  // third pixel becomes 64.76, rounded to 65.
  EXPECT_EQ(shown, (std::vector<std::array<int, 3>>{{0, 0, 0},
                                                    {255, 0, 4},
                                                    {130, 65, 255},
                                                    {4, 8, 12},
                                                    {255, 0, 4},
                                                    {0, 0, 0}}));
}
