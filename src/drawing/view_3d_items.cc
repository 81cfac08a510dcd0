/*
 * Copies an entry's 3-D items into a View3d number by number, so that an item, or a number in it,
 * that is left out keeps the view's default.
 */
#include "drawing/view_3d_items.h"

#include "drawing/entry_numbers.h"

View3d read_view_3d(const fractint::Entry& items,
                    std::vector<std::string>& warnings) {
  View3d view;
  auto ints = [&](const std::optional<std::vector<fractint::Field>>& value,
                  int* out, size_t count) {
    if (!value) return;
    // The bound on `count` keeps a longer list from writing past the field: a fifth number in
    // crop= is ignored.
    for (size_t k = 0; k < value->size() && k < count; ++k) {
      if ((*value)[k]) out[k] = whole((*value)[k]);
    }
  };
  ints(items.rotation, view.rotation.data(), 3);
  ints(items.perspective, &view.perspective, 1);
  int shift[2] = {0, 0}, adjust[2] = {0, 0};
  ints(items.xyshift, shift, 2);
  ints(items.xyadjust, adjust, 2);
  view.x_shift = shift[0];
  view.y_shift = shift[1];
  view.x_adjust = adjust[0];
  view.y_adjust = adjust[1];
  ints(items.stereo, &view.stereo, 1);
  ints(items.interocular, &view.interocular, 1);
  ints(items.converge, &view.converge, 1);
  ints(items.crop, view.crop.data(), 4);
  if (view.stereo != 0 && view.stereo != 2) {
    warnings.push_back("stereo=" + std::to_string(view.stereo) +
                       " drawn as one image");
  }
  return view;
}
