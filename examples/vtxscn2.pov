// The newest vintarex texture on objects: a tile leaning back and a sphere.
//
// Convert a view with vintarex, then render this scene in the directory that
// holds vintarex.inc, for example:  povray +W640 +H480 +A vtxscn2.pov
#version 3.7;

// As in vtxscn1.pov: keeps Fractint's colours as they were on the screen.
global_settings { assumed_gamma 2.2 }

#include "vintarex.inc"

camera {
  location <0, 1.4, -5>
  look_at <0, 0.15, 0>
  angle 42
}

light_source { <-5, 8, -6> color rgb 1 }
light_source { <6, 2, -4> color rgb 0.35 shadowless }

background { rgb <0.02, 0.02, 0.05> }

// The whole window, 2 by 1.5 units, on a thin tile leaning back. The pattern
// lies in the x-y plane, so it faces the tile's front before the tile turns.
box {
  <-1, -0.75, 0>, <1, 0.75, 0.05>
  pigment { vintarex }
  finish { ambient 0.25 diffuse 0.75 }
  rotate x*-30
  scale 1.2
  translate <-0.35, 0.2, 0.9>
}

// A sphere showing the centre of the window, shiny.
sphere {
  <0, 0, 0>, 0.55
  pigment { vintarex scale 0.55 }
  finish { ambient 0.2 diffuse 0.7 specular 0.5 roughness 0.02 reflection 0.05 }
  translate <1.0, -0.2, -0.9>
}

plane {
  y, -0.75
  pigment { color rgb <0.35, 0.35, 0.4> }
  finish { ambient 0.1 diffuse 0.6 reflection 0.1 }
}
