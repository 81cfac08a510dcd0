/*
 * Looks up a view rectangle by type name in a constant table and spreads its four edges over the
 * corner fields of a Corners. Names are compared exactly, case included, and a name that matches
 * no row keeps the edges of the first one. A lookup therefore cannot fail, and the caller gets no
 * sign that the name was unknown. The table is only read, so calls do not affect one another.
 */
#include "fractint/type_windows.h"

#include <array>

namespace {

// One row of the table. The edges go in pairs by axis, lower value first, and type_window() picks
// them by index, so a row written in another order would still compile but give a wrong view.
struct TypeWindow {
  const char* name;
  std::array<double, 4> window;  // left, right, bottom, top
};

// Read from the pictures Fractint saves of `reset type=NAME`
// (tools/fractint_windows.py): the table of types holds them in single
// precision, and some (3.6, 2.7, ...) show it.
const TypeWindow kWindows[] = {
    {"mandel", {-2.5, 1.5, -1.5, 1.5}},
    {"manowar", {-2.5, 1.5, -1.5, 1.5}},
    {"manowarj", {-2.5, 1.5, -1.5, 1.5}},
    {"manfn+zsqrd", {-2.5, 1.5, -1.5, 1.5}},
    {"mandphoenix", {-2.5, 1.5, -1.5, 1.5}},
    {"mandphoenixclx", {-2.5, 1.5, -1.5, 1.5}},
    {"spider", {-2.5, 1.5, -1.5, 1.5}},
    {"manzzpwr", {-2.5, 1.5, -1.5, 1.5}},
    {"marksmandelpwr", {-2.5, 1.5, -1.5, 1.5}},
    {"julia", {-2, 2, -1.5, 1.5}},
    {"mandel4", {-2, 2, -1.5, 1.5}},
    {"julia4", {-2, 2, -1.5, 1.5}},
    {"julfn+zsqrd", {-2, 2, -1.5, 1.5}},
    {"barnsleym1", {-2, 2, -1.5, 1.5}},
    {"barnsleyj1", {-2, 2, -1.5, 1.5}},
    {"barnsleym2", {-2, 2, -1.5, 1.5}},
    {"barnsleyj2", {-2, 2, -1.5, 1.5}},
    {"barnsleym3", {-2, 2, -1.5, 1.5}},
    {"barnsleyj3", {-2, 2, -1.5, 1.5}},
    {"phoenix", {-2, 2, -1.5, 1.5}},
    {"phoenixcplx", {-2, 2, -1.5, 1.5}},
    {"tetrate", {-2, 2, -1.5, 1.5}},
    {"manzpower", {-2, 2, -1.5, 1.5}},
    {"julzpower", {-2, 2, -1.5, 1.5}},
    {"julzzpwr", {-2, 2, -1.5, 1.5}},
    {"marksmandel", {-2, 2, -1.5, 1.5}},
    {"marksjulia", {-2, 2, -1.5, 1.5}},
    {"cmplxmarksmand", {-2, 2, -1.5, 1.5}},
    {"cmplxmarksjul", {-2, 2, -1.5, 1.5}},
    {"newton", {-2, 2, -1.5, 1.5}},
    {"newtbasin", {-2, 2, -1.5, 1.5}},
    {"complexnewton", {-2, 2, -1.5, 1.5}},
    {"complexbasin", {-2, 2, -1.5, 1.5}},
    {"halley", {-2, 2, -1.5, 1.5}},
    {"unity", {-2, 2, -1.5, 1.5}},
    {"circle", {-2, 2, -1.5, 1.5}},
    {"test", {-2, 2, -1.5, 1.5}},
    {"quat", {-2, 2, -1.5, 1.5}},
    {"quatjul", {-2, 2, -1.5, 1.5}},
    {"hypercomplex", {-2, 2, -1.5, 1.5}},
    {"hypercomplexj", {-2, 2, -1.5, 1.5}},
    {"formula", {-2, 2, -1.5, 1.5}},
    {"lambda", {-1.5, 2.5, -1.5, 1.5}},
    {"mandellambda", {-3, 5, -3, 3}},
    {"mandelfn", {-8, 8, -6, 6}},
    {"manfn+exp", {-8, 8, -6, 6}},
    {"magnet1j", {-8, 8, -6, 6}},
    {"magnet2j", {-8, 8, -6, 6}},
    {"lambdafn", {-4, 4, -3, 3}},
    {"sqr(fn)", {-4, 4, -3, 3}},
    {"sqr(1/fn)", {-4, 4, -3, 3}},
    {"fn(z*z)", {-4, 4, -3, 3}},
    {"fn*fn", {-4, 4, -3, 3}},
    {"fn+fn", {-4, 4, -3, 3}},
    {"fn*z+z", {-4, 4, -3, 3}},
    {"julfn+exp", {-4, 4, -3, 3}},
    {"lambda(fn||fn)", {-4, 4, -3, 3}},
    {"manlam(fn||fn)", {-4, 4, -3, 3}},
    {"julia(fn||fn)", {-4, 4, -3, 3}},
    {"mandel(fn||fn)", {-4, 4, -3, 3}},
    {"magnet1m", {-4, 4, -3, 3}},
    {"fn(z)+fn(pix)",
     {-3.6000000635782876, 3.6000000635782876, -2.700000047683716,
      2.700000047683716}},
    {"magnet2m",
     {-1.5000000397364297, 3.7000000874201455, -1.9500000476837158,
      1.9500000476837158}},
    {"tim's_error",
     {-2.900000015894572, 4.300000111262003, -2.700000047683716,
      2.700000047683716}},
    {"sierpinski",
     {-1.3333333134651184, 2.133333384990692, -0.8999999761581421,
      1.7000000476837158}},
    {"volterra-lotka", {0, 6, 0, 4.5}},
    {"escher_julia",
     {-1.6000000635782878, 1.6000000635782878, -1.2000000476837158,
      1.2000000476837158}},
    {"popcornjul", {-3, 3, -2.25, 2.25}},
    {"frothybasin",
     {-2.800000031789144, 2.800000031789144, -2.3550000190734863,
      1.8450000286102295}},
};

}  // namespace

Corners type_window(const std::string& name) {
  // The fallback is whichever row comes first, so "mandel" must stay at the top: a row put above
  // it would become the window of the names not listed.
  const std::array<double, 4>* window = &kWindows[0].window;
  // The walk does not stop at a match, so of two rows with the same name the later would win.
  for (const TypeWindow& row : kWindows) {
    if (name == row.name) window = &row.window;
  }
  Corners corners;
  // Both left corners share the left edge and both bottom corners the bottom edge, which makes the
  // view upright. For "lambda" xtl and xbl are -1.5, xbr is 2.5, ybr and ybl are -1.5 and ytl is
  // 1.5.
  corners.xtl = corners.xbl = (*window)[0];
  corners.xbr = (*window)[1];
  corners.ybr = corners.ybl = (*window)[2];
  corners.ytl = (*window)[3];
  return corners;
}
