#include "drawing/space_maps.h"

#include <gtest/gtest.h>

#include <cmath>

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
