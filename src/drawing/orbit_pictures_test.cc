#include "drawing/orbit_pictures.h"

#include <gtest/gtest.h>

#include "entry_of.h"
#include "fractint/color_index.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"
#include "fractint/type_orbit.h"

// The Mandelbrot set's steps give the picture its orbit program gives, for
// each way of colouring and with or without periodicity checking.
TEST(OrbitPicture, MandelStepsDrawAsTheOrbitProgram) {
  const std::string mandel = "type=mandel params=0.01/0";
  ColorRule rule;
  const Corners view = {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5};
  const Orbit orbit =
      type_orbit(type_formula(
                     read_type_entry(entry_of(mandel),
                                     read_fractal_type(entry_of(mandel)), view),
                     rule))
          .value();
  for (OrbitColor color :
       {OrbitColor::kFixed, OrbitColor::kPerPixel, OrbitColor::kHits}) {
    for (bool periodicity : {true, false}) {
      OrbitPictureRun run;
      run.orbit = orbit;
      run.maxiter = 60;
      run.delay = 3;
      run.interval = 2;
      run.periodicity = periodicity;
      run.color = color;
      IndexPicture program = draw_orbit_picture(run, view, 64, 48);
      run.mandel = MandelSteps{0.01, 0, 4};
      IndexPicture steps = draw_orbit_picture(run, view, 64, 48);
      EXPECT_EQ(program.indices, steps.indices);
      int drawn = 0;
      for (uint8_t c : steps.indices) drawn += c != 0;
      EXPECT_GT(drawn, 100);
    }
  }
}
