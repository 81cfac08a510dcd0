// Fractint's viewwindows=: a picture smaller than the screen, and its size.
#ifndef VINTAREX_DRAWING_VIEW_WINDOW_H_
#define VINTAREX_DRAWING_VIEW_WINDOW_H_

#include <utility>

#include "fractint/entry.h"

/// Fractint's viewwindows=: a picture smaller than the screen.
struct ViewWindow {
  double reduction = 0;       // 0: none
  double aspect = 0.75;       // height over width
  int width = 0, height = 0;  // given sizes; 0: from the reduction
};

/// The view window the entry's viewwindows= gives.
ViewWindow read_window(const fractint::Entry& entry);

/// The size of the picture on a screen of width x height: the screen's, or
/// that of the view window.
std::pair<int, int> window_size(const ViewWindow& window, int width,
                                int height);

#endif  // VINTAREX_DRAWING_VIEW_WINDOW_H_
