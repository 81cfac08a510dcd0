// Written-out orbits evaluated by POV-Ray while it parses, compared point by
// point with the model of Fractint's picture.
#ifndef VINTAREX_TESTING_PARSE_TIME_COLOURS_H_
#define VINTAREX_TESTING_PARSE_TIME_COLOURS_H_

#include <string>
#include <vector>

#include "formula/orbit.h"
#include "fractal_pattern.h"
#include "fractint_picture.h"

/// An orbit written out, the model's view of the same entry, and the points
/// to colour.
struct OrbitDrawing {
  std::string label;
  FractintView view;
  Orbit orbit;
  std::vector<Point> points;
};

/// Colours every point of each drawing as POV-Ray evaluates the written-out
/// orbit at parse time (one POV-Ray run for all), and expects each to have
/// the model's colour index of that point, not mirrored.
void expect_model_colours(const std::string& povray,
                          const std::vector<OrbitDrawing>& drawings);

#endif  // VINTAREX_TESTING_PARSE_TIME_COLOURS_H_
