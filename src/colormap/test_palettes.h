// Palettes that show the reduction's behaviour, shared by its tests and its
// benchmark. The colour map runs through colours 1 to 255 and back to
// colour 1, so colour 0 plays no part.
#ifndef VINTAREX_COLORMAP_TEST_PALETTES_H_
#define VINTAREX_COLORMAP_TEST_PALETTES_H_

#include <algorithm>
#include <functional>

#include "colormap/palette.h"

/// A grey palette: colour c gets red = green = blue = grey(c).
inline Palette grey_palette(const std::function<float(int)>& grey) {
  Palette palette;
  for (int c = 0; c < 256; ++c) palette[c] = {grey(c), grey(c), grey(c)};
  return palette;
}

/// Up by 4 a colour to 252 at colour 64, down to 0 at colour 127, then 0:
/// one pass at the bound 2 gives nodes at colours 1, 64, 127 and at the
/// return to colour 1.
inline Palette tent_palette() {
  return grey_palette([](int c) {
    if (c <= 64) return 4.0f * (c - 1);
    if (c <= 127) return 4.0f * (127 - c);
    return 0.0f;
  });
}

/// A tent raised by 3 on every tenth colour: two passes, nodes at colours
/// 1, 121, 129 and the return to colour 1, at the bound 3.
inline Palette raised_tent_palette() {
  return grey_palette([](int c) {
    float v = 2.0f * std::min(c - 1, 256 - c);
    return c % 10 == 0 ? v + 3.0f : v;
  });
}

/// Alternating black and white: no bound up to 20 gets below 20 nodes.
inline Palette striped_palette() {
  return grey_palette([](int c) { return c % 2 == 0 ? 252.0f : 0.0f; });
}

/// A smooth ramp with pseudo-random noise of up to `amplitude` in each
/// channel; the same `seed` gives the same palette.
inline Palette noisy_palette(unsigned seed, float amplitude) {
  Palette palette;
  for (int c = 0; c < 256; ++c) {
    int k = 1;
    for (float Rgb::*channel : kChannels) {
      seed = seed * 1103515245u + 12345u;
      float noise = static_cast<float>((seed >> 16) % 1000) / 1000.0f;
      palette[c].*channel =
          static_cast<float>(c % 128) * k++ + noise * amplitude;
    }
  }
  return palette;
}

#endif  // VINTAREX_COLORMAP_TEST_PALETTES_H_
