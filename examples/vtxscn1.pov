// Shows the newest vintarex texture as Fractint showed it.
//
// Convert a view with vintarex, then render this scene in the directory that
// holds vintarex.inc, for example:  povray +W640 +H480 vtxscn1.pov
//
// The camera covers exactly the window vintarex maps a view onto, 2 by 1.5
// units centred at the origin; change `right` and `up` when you convert with
// other xw= and yw= settings.
#version 3.7;

// Fractint's palette holds the values it sent to the screen, not amounts of
// light: a working gamma of 2.2 passes them to the picture unchanged.
global_settings { assumed_gamma 2.2 }

#include "vintarex.inc"

camera {
  orthographic
  location <0, 0, -1>
  look_at <0, 0, 0>
  right x*2
  up y*1.5
}

// Lit by nothing but itself, so each pixel shows the pigment's own colour.
plane {
  -z, 0
  pigment { vintarex }
  finish { ambient 0 diffuse 0 emission 1 }
}
