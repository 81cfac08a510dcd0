#include "drawing/space_maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "drawing/plane_maps.h"

TEST(SpaceMaps, OneStepOfEachFollowsItsFormula) {
  struct Case {
    SpaceMap map;
    std::array<double, 4> params;
    Point3 from, to;
  } cases[] = {
      {SpaceMap::kLorenz, {0.02, 5, 15, 1}, {1, 2, 3}, {1.1, 2.2, 2.98}},
      {SpaceMap::kRossler,
       {0.04, 0.2, 0.2, 5.7},
       {1, 2, 3},
       {0.8, 2.056, 2.444}},
      {SpaceMap::kPickover, {2.24, 0.43, -0.65, -2.43}, {0, 0, 1}, {-1, -1, 0}},
      {SpaceMap::kPickover,
       {1, 1, 1, 1},
       {1.5707963267948966, 0, 2},
       {0, 1, 1}},
  };
  for (const Case& c : cases) {
    Point3 p = c.from;
    EXPECT_TRUE((SpaceStep{c.map, c.params}(p.x, p.y, p.z)));
    EXPECT_NEAR(p.x, c.to.x, 1e-12) << static_cast<int>(c.map);
    EXPECT_NEAR(p.y, c.to.y, 1e-12) << static_cast<int>(c.map);
    EXPECT_NEAR(p.z, c.to.z, 1e-12) << static_cast<int>(c.map);
  }
}

TEST(SpaceMaps, HenonsMapStepsAsItsFormula) {
  PlaneMapRun run;
  run.map = PlaneMap::kHenon;
  run.params = {1.4, 0.3, 0, 0};
  double x = 1, y = 1;
  step_plane_map(run, x, y);
  EXPECT_NEAR(x, 0.6, 1e-12);
  EXPECT_NEAR(y, 0.3, 1e-12);
  step_plane_map(run, x, y);
  EXPECT_NEAR(x, 1 + 0.3 - 1.4 * 0.36, 1e-12);
  EXPECT_NEAR(y, 0.18, 1e-12);
}

TEST(SpaceMaps, MartinsMapStepsAsItsFormula) {
  PlaneMapRun run;
  run.map = PlaneMap::kMartin;
  run.params = {3.14, 0, 0, 0};
  double x = 1.5707963267948966, y = 2;
  step_plane_map(run, x, y);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 3.14 - 1.5707963267948966, 1e-12);
}

// The lobed flows are the Lorenz flow seen through powers of x + iy: the
// one-lobed flow moves w^2 as the Lorenz flow moves w, the three-lobed one
// moves w^3 as the one-lobed flow moves w, the four-lobed one w^2 as the
// Lorenz flow; the height moves alike. So each Euler step, times the
// power's derivative, is the other flow's step at the image.
TEST(SpaceMaps, TheLobedFlowsAreTheLorenzFlowThroughPowers) {
  using Z = std::complex<double>;
  struct Case {
    SpaceMap lobed, image_flow;
    bool from_image;  // the lobed flow is at the power's image
    int power;
  } cases[] = {
      {SpaceMap::kLorenz1, SpaceMap::kLorenz, true, 2},
      {SpaceMap::kLorenz3, SpaceMap::kLorenz1, false, 3},
      {SpaceMap::kLorenz4, SpaceMap::kLorenz, false, 2},
  };
  const std::array<double, 4> params = {0.02, 10, 28, 2.66};
  auto step = [&](SpaceMap map, Z w, double z) {
    double x = w.real(), y = w.imag();
    SpaceStep{map, params}(x, y, z);
    return std::make_pair(Z(x, y) - w, z);
  };
  for (const Case& c : cases) {
    for (Z w : {Z(1.3, -0.7), Z(-4, 2.5), Z(0.2, 9)}) {
      const double height = 2.5;
      // The flow upstairs at w and the flow downstairs at w^power.
      SpaceMap up = c.from_image ? c.image_flow : c.lobed;
      SpaceMap down = c.from_image ? c.lobed : c.image_flow;
      auto [dw, dz_up] = step(up, w, height);
      auto [dimage, dz_down] = step(down, std::pow(w, c.power), height);
      Z pushed = double(c.power) * std::pow(w, c.power - 1) * dw;
      EXPECT_NEAR(std::abs(pushed - dimage), 0, 1e-12 * std::abs(dimage))
          << static_cast<int>(c.lobed) << " at " << w;
      EXPECT_NEAR(dz_up - height, dz_down - height, 1e-12)
          << static_cast<int>(c.lobed);
    }
  }
}
