// One object of each kind vintarex --3d declares, in a plain lit scene:
// a landscape of an escape-time view, the points of an orbit in space, a
// quaternion Julia set and a picture raised by its colours. Convert the
// views first, in the folder of this scene:
//
//   vintarex --3d --image-size 512x384 objects.par
//   povray +W800 +H600 +A objects.pov
#version 3.7;
global_settings { assumed_gamma 1 }
#declare vintarex_picture_gamma = 1;

#include "Potential_Hills.inc"
#include "Lorenz_Flow.inc"
#include "Quaternion_Julia.inc"
#include "Icon.inc"

camera { location <0, 5.2, -7.4> look_at <0, -0.3, 0.2> angle 40 }
light_source { <6, 10, -7> rgb 1 }
light_source { <-8, 6, -3> rgb 0.35 shadowless }
background { rgb <0.08, 0.09, 0.12> }
plane { y, -1.02 pigment { rgb 0.25 } finish { diffuse 0.8 } }

// Each object lies in the cube from <-1,-1,-1> to <1,1,1>: the view's x
// to the right, its y away, up as height.
object { Potential_Hills_object translate <-1.25, -0.7, 1.05> }
object { Lorenz_Flow_object rotate y*-30 translate <1.25, 0.1, 1.45> }
object { Quaternion_Julia_object translate <1.35, -0.2, -1.25> }
object { Icon_object translate <-1.25, -0.9, -1.1> }
