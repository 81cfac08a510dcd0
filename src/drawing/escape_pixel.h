// One pixel of an escape-time view as Fractint's loop colours it: the
// orbit program run iteration by iteration, with the colouring it carries
// and Fractint's periodicity check, whose start passes from one pixel to
// the next in the order Fractint draws them.
#ifndef VINTAREX_DRAWING_ESCAPE_PIXEL_H_
#define VINTAREX_DRAWING_ESCAPE_PIXEL_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "formula/compiled_orbit.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"

/// Fractint's periodicity check of a picture: its tolerance, and the
/// counts its saves follow.
struct PictureCheck {
  double tolerance = 0;
  int next_incr = 4;      // max(4, log10 maxiter)
  int64_t first_and = 9;  // 2 next_incr + 1
};

/// The check of `rule` in a picture of pixel step `pixel_step` (the
/// smaller of its steps); none where the rule turns it off.
std::optional<PictureCheck> picture_check(const ColorRule& rule,
                                          double pixel_step);

/// Where the next pixel's check starts: after an escape its count + 10,
/// after a point inside 255 where an inside mode colours it, else at once;
/// 255 for a pixel that starts a row.
struct CheckCarry {
  int64_t start = 255;
  bool row_start = true;
};

/// A coloured orbit compiled for its pixels, every value its colours read
/// at a register.
struct PixelProgram {
  const Orbit* orbit = nullptr;
  CompiledOrbit compiled;
};

/// The program of the coloured `orbit`, which it refers to.
PixelProgram pixel_program(const Orbit& orbit);

/// The palette index of the point (x, y) of the program's orbit under
/// `rule`, Fractint's check (where there is one) started by `carry`,
/// which is left for the next pixel; `registers` are the program's
/// (orbit_registers()), which each pixel reuses.
int escape_pixel_index(const PixelProgram& program, const ColorRule& rule,
                       const std::optional<PictureCheck>& check, double x,
                       double y, CheckCarry& carry, OrbitRegisters& registers);

#endif  // VINTAREX_DRAWING_ESCAPE_PIXEL_H_
