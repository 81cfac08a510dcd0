// The functions of an include file that mirror a view as Fractint mirrors
// its picture of a symmetric type: each point shows the colour of its
// mirror image where Fractint fills the pixel from the one it computed.
#ifndef VINTAREX_OUTPUT_MIRROR_FUNCTIONS_H_
#define VINTAREX_OUTPUT_MIRROR_FUNCTIONS_H_

#include "fractint/symmetry.h"
#include "output/fractint_colors.h"

/// The functions `shown` evaluated at the point `mirror` maps each point
/// to; `shown` itself for no mirror.
ColorFunctions mirrored_functions(const ColorFunctions& shown,
                                  const Mirror& mirror);

#endif  // VINTAREX_OUTPUT_MIRROR_FUNCTIONS_H_
