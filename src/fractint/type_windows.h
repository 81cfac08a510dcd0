// The window Fractint shows an escape-time type in when an entry gives no
// view: the type's own, as the picture Fractint saves records it.
#ifndef VINTAREX_FRACTINT_TYPE_WINDOWS_H_
#define VINTAREX_FRACTINT_TYPE_WINDOWS_H_

#include <string>

#include "fractint/corners.h"

/// The window of the escape-time type `name` (as the table of types or
/// type=formula names it); a name without a window of its own has the
/// Mandelbrot set's, which Fractint draws in its place.
Corners type_window(const std::string& name);

#endif  // VINTAREX_FRACTINT_TYPE_WINDOWS_H_
