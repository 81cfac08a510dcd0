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

// The maps of the plane drawn from their description, two steps each.
TEST(SpaceMaps, HenonsAndMartinsMapsStepAsTheirFormulas) {
  const double half_pi = 1.5707963267948966;
  struct Case {
    PlaneMap map;
    std::array<double, 4> params;
    double x, y;    // from
    double x1, y1;  // after one step
    double x2, y2;  // after two
  } cases[] = {
      {PlaneMap::kHenon,
       {1.4, 0.3, 0, 0},
       1,
       1,
       0.6,
       0.3,
       1 + 0.3 - 1.4 * 0.36,
       0.18},
      {PlaneMap::kMartin,
       {3.14, 0, 0, 0},
       half_pi,
       2,
       1,
       3.14 - half_pi,
       3.14 - half_pi - std::sin(1.0),
       2.14},
  };
  for (const Case& c : cases) {
    PlaneMapRun run;
    run.map = c.map;
    run.params = c.params;
    double x = c.x, y = c.y;
    step_plane_map(run, x, y);
    EXPECT_NEAR(x, c.x1, 1e-12) << static_cast<int>(c.map);
    EXPECT_NEAR(y, c.y1, 1e-12) << static_cast<int>(c.map);
    step_plane_map(run, x, y);
    EXPECT_NEAR(x, c.x2, 1e-12) << static_cast<int>(c.map);
    EXPECT_NEAR(y, c.y2, 1e-12) << static_cast<int>(c.map);
  }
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
