#include "drawing/space_maps.h"

#include <cmath>

#include "drawing/orbit_plot.h"

namespace {

// Points that only measure the extent of the orbit: the Rossler flow and
// the lobed Lorenz flows take longer to settle on their attractors.
int64_t measured_points(SpaceMap map) {
  switch (map) {
    case SpaceMap::kRossler:
      return 500;
    case SpaceMap::kLorenz1:
    case SpaceMap::kLorenz3:
    case SpaceMap::kLorenz4:
      return 750;
    default:
      return 100;
  }
}

// The steps of the Lorenz flow and its lobed relatives, each term already
// times dt as Fractint writes them: adt = a dt, xdt = x dt and so on. The
// flows are chaotic: their pictures keep to Fractint's only when every
// term is rounded as there.
struct LobedSteps {
  double x, y, z, dt, adt, bdt, cdt, xdt, ydt, zdt;

  // Each term in the methods below carries exactly one factor of dt, so they return displacements
  // that the caller adds without scaling again.
  LobedSteps(double x0, double y0, double z0,
             const std::array<double, 4>& params)
      : x(x0),
        y(y0),
        z(z0),
        dt(params[0]),
        adt(params[1] * params[0]),
        bdt(params[2] * params[0]),
        cdt(params[3] * params[0]),
        xdt(x0 * params[0]),
        ydt(y0 * params[0]),
        zdt(z0 * params[0]) {}

  // The Lorenz flow itself.
  Point3 two_lobes() const {
    return {-adt * x + adt * y, bdt * x - ydt - xdt * z, -cdt * z + x * ydt};
  }

  Point3 one_lobe() const {
    const double norm = std::sqrt(x * x + y * y);
    return {(-adt - dt) * x + (adt - bdt) * y + (dt - adt) * norm + ydt * z,
            (bdt - adt) * x - (adt + dt) * y + (bdt + adt) * norm - xdt * z -
                norm * zdt,
            ydt / 2 - cdt * z};
  }

  // The division by the norm needs x and y not both 0; at that point the terms would be 0 / 0.
  Point3 three_lobes() const {
    const double norm = std::sqrt(x * x + y * y);
    const double x2y2 = x * x - y * y;
    return {
        (-(adt + dt) * x + (adt - bdt + zdt) * y) / 3 +
            ((dt - adt) * x2y2 + 2 * (bdt + adt - zdt) * x * y) / (3 * norm),
        ((bdt - adt - zdt) * x - (adt + dt) * y) / 3 +
            (2 * (adt - dt) * x * y + (bdt + adt - zdt) * x2y2) / (3 * norm),
        (3 * xdt * x * y - ydt * y * y) / 2 - cdt * z};
  }

  // With dt = 0.02, a = 10, b = 28 and c = 2.66, the point (1, 1, 1) has r2 = 4 and moves by (0.36
  // / 4, -0.44 / 4, -0.0532), that is (0.09, -0.11, -0.0532).
  Point3 four_lobes() const {
    const double r2 = 2 * (x * x + y * y);
    return {(-adt * x * x * x + (2 * adt + bdt - zdt) * x * x * y +
             (adt - 2 * dt) * x * y * y + (zdt - bdt) * y * y * y) /
                r2,
            ((bdt - zdt) * x * x * x + (adt - 2 * dt) * x * x * y +
             (-2 * adt - bdt + zdt) * x * y * y - adt * y * y * y) /
                r2,
            2 * xdt * x * x * y - 2 * xdt * y * y * y - cdt * z};
  }
};

}  // namespace

bool SpaceStep::operator()(double& x, double& y, double& z) const {
  const double x0 = x, y0 = y, z0 = z;
  switch (map) {
    case SpaceMap::kRossler: {
      const double dt = params[0], a = params[1], b = params[2], c = params[3];
      x = x0 - (y0 + z0) * dt;
      y = y0 + (x0 + a * y0) * dt;
      z = z0 + (b + x0 * z0 - c * z0) * dt;
      break;
    }
    case SpaceMap::kPickover: {
      const double a = params[0], b = params[1], c = params[2], d = params[3];
      x = std::sin(a * y0) - z0 * std::cos(b * x0);
      y = z0 * std::sin(c * x0) - std::cos(d * y0);
      z = std::sin(x0);
      break;
    }
    case SpaceMap::kLorenz:
    case SpaceMap::kLorenz1:
    case SpaceMap::kLorenz3:
    case SpaceMap::kLorenz4: {
      const LobedSteps steps(x0, y0, z0, params);
      const Point3 d = map == SpaceMap::kLorenz    ? steps.two_lobes()
                       : map == SpaceMap::kLorenz1 ? steps.one_lobe()
                       : map == SpaceMap::kLorenz3 ? steps.three_lobes()
                                                   : steps.four_lobes();
      x = x0 + d.x;
      y = y0 + d.y;
      z = z0 + d.z;
      break;
    }
  }
  return true;
}

IndexPicture draw_space_map(const SpaceMapRun& run, const Corners& corners,
                            int width, int height, const DrawControl& control) {
  IndexPicture picture = blank_picture(width, height);
  const bool lines = run.map != SpaceMap::kPickover;
  plot_orbit_3d(run.view, corners, picture, orbit_points(run.maxiter),
                measured_points(run.map), {1, 1, 1},
                SpaceStep{run.map, run.params}, lines, control);
  return picture;
}
