// A Fractint palette: 256 colours in Fractint's units.
#ifndef VINTAREX_COLORMAP_PALETTE_H_
#define VINTAREX_COLORMAP_PALETTE_H_

#include <array>

/// A colour in Fractint's units, where 252 (63 steps of 4) is the full
/// intensity of a channel. Encoded colours hold multiples of 4 from 0 to
/// 252; a palette file's numbers are kept as written, so they may lie
/// outside that range.
struct Rgb {
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
};

/// The three channels of an Rgb, for loops over them.
constexpr float Rgb::*kChannels[3] = {&Rgb::red, &Rgb::green, &Rgb::blue};

/// Palette colours 0 to 255.
using Palette = std::array<Rgb, 256>;

/// The colour Fractint sets every palette colour to after the last one that
/// an entry's encoded colours or a palette file define: 40 of 63 in each
/// channel.
constexpr Rgb kUndefinedColor{160.0f, 160.0f, 160.0f};

#endif  // VINTAREX_COLORMAP_PALETTE_H_
