// The object in space an include file declares beside its pigment, as the
// conversion chose it: plain values, written as they stand. Every object
// lies centred in the cube from <-1,-1,-1> to <1,1,1>: the view's x to the
// right (x), its y away from the camera (z), and up as height (y).
#ifndef VINTAREX_OUTPUT_SCENE_OBJECT_H_
#define VINTAREX_OUTPUT_SCENE_OBJECT_H_

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "colormap/palette.h"

/// Half the extent of an object in the cube each way: x, height and depth.
struct CubeExtent {
  double x = 1, height = 1, depth = 0.75;
};

/// How Fractint's 3-D mode raises a picture: colour index as height.
struct Relief {
  CubeExtent extent;      // index 0 at -height, 255 at +height
  int waterline = 0;      // indices below it stand at it
  bool inverted = false;  // a negative roughness: high indices low
};

/// The view's colour indices as a landscape: a height field of the
/// pigment's own function sampled columns x rows, or of the picture the
/// pigment shows (its palette indices).
struct Landscape {
  int columns = 0, rows = 0;
  Relief relief;
};

/// The points of an orbit in space, each a small sphere in its colour.
struct OrbitPoints {
  std::vector<std::array<double, 3>> points;  // in the cube
  std::vector<int> colors;                    // a palette index each
  Palette palette;
  double radius = 0.005;
};

/// The algebra of POV-Ray's julia_fractal.
enum class FourAlgebra { kQuaternion, kHypercomplex };

/// A Julia set of four dimensions, cut to the three that hold the view:
/// POV-Ray's julia_fractal.
struct JuliaFractal {
  FourAlgebra algebra = FourAlgebra::kQuaternion;
  std::array<double, 4> c = {0, 0, 0, 0};
  std::string function = "sqr";  // POV-Ray's name of the function
  int max_iteration = 150;
  double precision = 200;
  double slice_k = 0;                 // the fourth component, fixed
  double centre_j = 0;                // the third, at the cube's middle height
  double centre_x = 0, centre_y = 0;  // the view's centre
  double scale = 1;                   // cube units per unit of the plane
  double half_depth = 0.75;           // the view's half height in the cube
  std::vector<std::string> differences;  // from Fractint's, for the header
};

/// What the include file declares as NAME_object.
using SceneObject = std::variant<Landscape, OrbitPoints, JuliaFractal>;

#endif  // VINTAREX_OUTPUT_SCENE_OBJECT_H_
