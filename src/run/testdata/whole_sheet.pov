// The textures vintarex converted from pars/whole.par, each under its
// entry's name. Render it in this directory, for example:
//   povray +W800 +H600 whole_sheet.pov
#version 3.7;

// Fractint's palette holds the values it sent to the screen: a working
// gamma of 2.2 passes them to the picture unchanged.
global_settings { assumed_gamma 2.2 }
background { rgb 0.1 }

#include "Hypnotey.inc"
#include "Hypnotey_2.inc"
#include "Seahorse.inc"
#include "Seahorse_2.inc"
#include "Phoenix.inc"
#include "vintarex_2.inc"

// One tile: the pigment over the window its view was mapped onto, lit
// by nothing but itself, with the entry's name under it.
#macro vintarex_tile(Pigment, Name, X, Y)
  box {
    <-1, -0.75, 0>, <1, 0.75, 0.01>
    pigment { Pigment }
    finish { ambient 0 diffuse 0 emission 1 }
    translate <X, Y, 0>
  }
  #local Label = text { ttf "timrom.ttf" Name 0.01, 0 }
  #local Left = min_extent(Label).x;
  #local Right = max_extent(Label).x;
  #local Size = min(0.3, 1.92 / max(Right - Left, 0.001));
  object {
    Label
    translate <-(Left + Right) / 2, 0, 0>
    scale Size
    translate <X, Y - 0.825 - 0.75 * Size, 0>
    pigment { rgb 0.85 }
    finish { ambient 0 diffuse 0 emission 1 }
  }
#end

camera {
  orthographic
  location <3.225, -2.025, -1>
  look_at <3.225, -2.025, 0>
  right x * max(6.6, 4.2 * image_width / image_height)
  up y * max(4.2, 6.6 * image_height / image_width)
}

vintarex_tile(Hypnoteyes, "Hypnoteyes", 1.075, -0.825)
vintarex_tile(Hypnoteyes2, "Hypnoteyes2", 3.225, -0.825)
vintarex_tile(Seahorse_1, "Seahorse-1", 5.375, -0.825)
vintarex_tile(Seahorse_1_2, "Seahorse_1", 1.075, -2.85)
vintarex_tile(Phoenix, "Phoenix", 3.225, -2.85)
vintarex_tile(t_vintarex, "vintarex", 5.375, -2.85)
