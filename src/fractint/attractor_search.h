// Fractint's search for the finite attractor of a Julia-like view, run on
// the view's orbit program.
#ifndef VINTAREX_FRACTINT_ATTRACTOR_SEARCH_H_
#define VINTAREX_FRACTINT_ATTRACTOR_SEARCH_H_

#include <cstdint>
#include <optional>

#include "formula/orbit.h"
#include "fractint/orbit_colouring.h"

/// The attractor the orbit reaches from z = 0 (its start for the point 0,
/// z then set to 0): up to max(maxiter, 500) - 1 steps that do not
/// escape, then up to ten more, the first of which comes back within
/// `tolerance` in each coordinate of the z before them giving the
/// attractor and its period; nothing where the orbit escapes or does not
/// come back.
std::optional<Attractor> search_attractor(const Orbit& orbit, int32_t maxiter,
                                          double tolerance);

#endif  // VINTAREX_FRACTINT_ATTRACTOR_SEARCH_H_
