// Orbits of flows and maps of space, seen in 3-D as the icons are: the
// Lorenz and Rossler flows and the Lorenz flow's one-, three- and four-lobed
// relatives by Euler steps, and Pickover's map.
#ifndef VINTAREX_DRAWING_SPACE_MAPS_H_
#define VINTAREX_DRAWING_SPACE_MAPS_H_

#include <array>
#include <cstdint>

#include "drawing/draw_control.h"
#include "drawing/index_picture.h"
#include "drawing/orbit_3d.h"
#include "fractint/corners.h"

/// The flows and maps, with params= 1 to 4: dt, a, b, c for the flows;
/// a, b, c, d for the map.
enum class SpaceMap {
  kLorenz,    // dx = a(y - x)dt, dy = (bx - y - xz)dt, dz = (xy - cz)dt
  kRossler,   // dx = -(y + z)dt, dy = (x + ay)dt, dz = (b + xz - cz)dt
  kPickover,  // x' = sin ay - z cos bx, y' = z sin cx - cos dy, z' = sin x
  kLorenz1,   // the Lorenz flow's image under (x + iy)^2: one lobe
  kLorenz3,   // three lobes
  kLorenz4,   // four lobes
};

/// One step of a flow or map, from the point before.
struct SpaceStep {
  SpaceMap map = SpaceMap::kLorenz;
  std::array<double, 4> params = {0, 0, 0, 0};

  bool operator()(double& x, double& y, double& z) const;
};

/// What a picture in 3-D depends on besides its view.
struct SpaceMapRun {
  SpaceMap map = SpaceMap::kLorenz;
  std::array<double, 4> params = {0, 0, 0, 0};
  View3d view;
  int32_t maxiter = 150;
};

/// The orbit from (1, 1, 1) seen through `run.view` at width x height; the
/// flows join their points by lines.
IndexPicture draw_space_map(const SpaceMapRun& run, const Corners& corners,
                            int width, int height,
                            const DrawControl& control = DrawControl{});

#endif  // VINTAREX_DRAWING_SPACE_MAPS_H_
