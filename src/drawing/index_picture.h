// A picture of palette indices, as Fractint keeps its screen.
#ifndef VINTAREX_DRAWING_INDEX_PICTURE_H_
#define VINTAREX_DRAWING_INDEX_PICTURE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

/// A picture of palette indices, stored row by row from the top-left corner.
struct IndexPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> indices;

  /// The index in column x of row y (row 0 at the top).
  uint8_t at(int x, int y) const { return indices[y * width + x]; }
};

/// A picture of `width` x `height` pixels, every one colour 0: the screen
/// before Fractint draws.
inline IndexPicture blank_picture(int width, int height) {
  return IndexPicture{width, height,
                      std::vector<uint8_t>(static_cast<size_t>(width) *
                                           static_cast<size_t>(height))};
}

#endif  // VINTAREX_DRAWING_INDEX_PICTURE_H_
