// What the run takes out of a Fractint parameter entry.
#ifndef VINTAREX_FRACTINT_ENTRY_H_
#define VINTAREX_FRACTINT_ENTRY_H_

#include <string>

#include "fractint/fractal_type.h"

/// The view's corners in Fractint's plane; 0 until read.
struct Corners {
  double xtl = 0.0, ytl = 0.0;  // top-left
  double xbr = 0.0, ybr = 0.0;  // bottom-right
  double xbl = 0.0, ybl = 0.0;  // bottom-left
};

/// The entry's text and the fields read from it.
struct Entry {
  std::string parameter_text;
  size_t colors_ptr = std::string::npos;  // position of "colors=" in the text
  Corners corners;
  std::string colormap_file;  // full path of the palette file
  FractalType type;           // mandel unless the entry says otherwise
};

/// Where the palette comes from, as `get_colormap_filename` decides.
enum ColormapSource : int {
  kPaletteFile = 1,
  kEncodedColors = 2,
  kDefaultPalette = 3,  // the entry names no colours: Fractint's own palette
};

#endif  // VINTAREX_FRACTINT_ENTRY_H_
