/*
 * Checks how a declared symmetry becomes the one drawn. One test runs a table of declarations,
 * view conditions and corners through drawn_symmetry; the other reads header words with
 * header_symmetry and passes the result to entry_symmetry as the fallback for an entry's own item.
 * Both use the same upright view, so corners matter only in the skewed row.
 */
#include "fractint/symmetry.h"

#include <gtest/gtest.h>

#include "entry_of.h"

namespace {

using Kind = SymmetryKind;
using Unless = DeclaredSymmetry::Unless;

const Corners kUpright = entry_of("corners=-2/1/-1.2/1.2").corners.value();

}  // namespace

// The conditions under which Fractint mirrors a declared symmetry, and
// those under which it draws the whole picture.
TEST(Symmetry, FractintMirrorsOnlyWhereItsConditionsHold) {
  // The values go by position: the third is the pi flag, the fourth marks a symmetry forced by
  // symmetry=. Swapping the two bools would still compile.
  const DeclaredSymmetry x{Kind::kXAxis, Unless::kNever, false, false};
  const DeclaredSymmetry x_noparm{Kind::kXAxis, Unless::kParams, false, false};
  const DeclaredSymmetry forced{Kind::kXAxis, Unless::kNever, false, true};
  const DeclaredSymmetry origin{Kind::kOrigin, Unless::kNever, false, false};
  const DeclaredSymmetry pi{Kind::kOrigin, Unless::kNever, true, false};
  // The third corner sits at x = -1.9 instead of the left edge -2, which skews the frame; that
  // defeats even a forced symmetry.
  const Corners turned =
      entry_of("corners=-2/1/-1.2/1.2/-1.9/-1.2").corners.value();
  // Each row starts from default conditions, so its outcome rests on the one field it changes.
  auto with = [](auto change) {
    SymmetryConditions c;
    change(c);
    return c;
  };
  struct Case {
    const char* what;
    DeclaredSymmetry declared;
    // Parameters count from 0 here: P7 is params[6], and p1 is params[0] (real) with params[1]
    // (imaginary).
    SymmetryConditions conditions;
    Corners corners;
    Kind kind;
  } cases[] = {
      {"plain", x, {}, kUpright, Kind::kXAxis},
      {"skewed", forced, {}, turned, Kind::kNone},
      {"decomp=", forced, with([](auto& c) { c.decomp = 4; }), kUpright,
       Kind::kNone},
      {"outside=real", x,
       with([](auto& c) { c.outside = OutsideRule::Kind::kReal; }), kUpright,
       Kind::kNone},
      {"outside=real, symmetry=", forced,
       with([](auto& c) { c.outside = OutsideRule::Kind::kReal; }), kUpright,
       Kind::kXAxis},
      {"outside=N", x,
       with([](auto& c) { c.outside = OutsideRule::Kind::kNumber; }), kUpright,
       Kind::kXAxis},
      {"initorbit=", x, with([](auto& c) { c.initorbit = true; }), kUpright,
       Kind::kNone},
      {"initorbit=, symmetry=", forced,
       with([](auto& c) { c.initorbit = true; }), kUpright, Kind::kXAxis},
      {"_NOPARM with P7", x_noparm, with([](auto& c) { c.params[6] = 1; }),
       kUpright, Kind::kNone},
      {"x-axis, inverted on it", x, with([](auto& c) {
         c.inversion_centre = {{0.5, 0}};
       }),
       kUpright, Kind::kXAxis},
      {"x-axis, inverted off it", x, with([](auto& c) {
         c.inversion_centre = {{0, 0.5}};
       }),
       kUpright, Kind::kNone},
      {"origin, inverted on an axis", origin, with([](auto& c) {
         // A half turn takes 0.5 to -0.5, so this centre breaks origin symmetry though it keeps
         // the x-axis one.
         c.inversion_centre = {{0.5, 0}};
       }),
       kUpright, Kind::kNone},
      {"pi, p1 real", pi, with([](auto& c) { c.params[0] = 1; }), kUpright,
       Kind::kPi},
      {"pi, p1 imaginary", pi, with([](auto& c) { c.params[1] = 1; }), kUpright,
       Kind::kPiOrigin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drawn_symmetry(c.declared, c.conditions, c.corners), c.kind)
        << c.what;
  }
}

// symmetry= overrides the formula's or type's own, and none turns it off.
TEST(Symmetry, TheEntrysItemForcesASymmetry) {
  const DeclaredSymmetry own = header_symmetry("XAXIS_NOPARM");
  EXPECT_EQ(own.kind, Kind::kXAxis);
  EXPECT_EQ(own.unless, Unless::kParams);
  EXPECT_EQ(header_symmetry("pi_sym").pi, true);
  EXPECT_EQ(header_symmetry("NOSYM").kind, Kind::kNone);
  const SymmetryConditions none;
  EXPECT_EQ(entry_symmetry(entry_of("symmetry=yaxis"), own, none, kUpright),
            Kind::kYAxis);
  EXPECT_EQ(entry_symmetry(entry_of("symmetry=none"), own, none, kUpright),
            Kind::kNone);
  // Without symmetry= the fallback `own` holds, and default conditions do not trigger its kParams
  // exception.
  EXPECT_EQ(entry_symmetry(entry_of(""), own, none, kUpright), Kind::kXAxis);
}
