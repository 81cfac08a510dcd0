// Fractint's colour index of one point of a view, by running its orbit:
// what the estimates of a view's pixels sample.
#ifndef VINTAREX_CONVERSION_SAMPLED_INDEX_H_
#define VINTAREX_CONVERSION_SAMPLED_INDEX_H_

#include <cstdint>

#include "formula/orbit.h"
#include "fractint/color_index.h"

/// Fractint's colour index of the point (x, y) under `rule`, its orbit run
/// by `orbit` up to maxiter; adds the operations that took to `operations`.
/// An orbit that would take `operations` past `most` is run no further:
/// `operations` becomes `most`, and the index -1.
int sampled_index(const Orbit& orbit, const ColorRule& rule, double x, double y,
                  int64_t& operations, int64_t most);

#endif  // VINTAREX_CONVERSION_SAMPLED_INDEX_H_
