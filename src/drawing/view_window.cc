/*
 * Reads the view window of an entry and works out the picture's size from it. read_window() puts a
 * reduction or aspect out of range back to its default, and window_size() takes the reduction 0 of
 * an entry without the item as the whole screen.
 */
#include "drawing/view_window.h"

#include "drawing/entry_numbers.h"

namespace {

// Colours 0 to 255 hold any index a drawing gives.
int clamp_size(int value) {
  return value < 2 ? 2 : value;
}

}  // namespace

ViewWindow read_window(const fractint::Entry& items) {
  ViewWindow window;
  if (!items.viewwindows) return window;
  const std::vector<fractint::Field>& parts = *items.viewwindows;
  window.reduction = parts[0] ? *parts[0] : 4.2;
  if (!(window.reduction >= 1 && window.reduction <= 100)) {
    window.reduction = 4.2;
  }
  if (parts.size() > 1 && parts[1]) window.aspect = *parts[1];
  if (!(window.aspect > 0 && window.aspect <= 100)) window.aspect = 0.75;
  if (parts.size() > 3) window.width = whole(parts[3]);
  if (parts.size() > 4) window.height = whole(parts[4]);
  return window;
}

std::pair<int, int> window_size(const ViewWindow& w, int width, int height) {
  if (w.reduction == 0) return {width, height};
  int x = w.width, y = w.height;
  if (x <= 0) {
    if (w.aspect <= 0.75) {
      x = static_cast<int>(width / w.reduction + 0.5);
    } else {
      // On 640 x 480 with reduction 4 and aspect 1.5, rows is 120 and x is 80, from which y comes
      // back to 120.
      int rows = static_cast<int>(height / w.reduction + 0.5);
      x = static_cast<int>(rows * 0.75 / w.aspect * width / height + 0.5);
    }
  }
  if (y <= 0) {
    y = static_cast<int>(x * w.aspect * height / width / 0.75 + 0.5);
  }
  x = x > width ? width : x;
  y = y > height ? height : y;
  return {clamp_size(x), clamp_size(y)};
}
