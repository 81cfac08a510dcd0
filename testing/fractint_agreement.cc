#include "fractint_agreement.h"

#include <cmath>

#include "reference_picture.h"

namespace {

bool near(float channel, uint8_t value) {
  return std::abs(channel / 252.0 * 255.0 - value) <= 8;
}

}  // namespace

ColorAgreement fractint_color_agreement(const FractintView& view,
                                        const Palette& palette,
                                        const Picture& picture) {
  const Corners& c = view.corners;
  const ViewCorners corners{{c.xbl, c.ybl}, {c.xbr, c.ybr}, {c.xtl, c.ytl}};
  auto index = [&](int x, int y) {
    return fractint_index_at(
        view, pixel_point(corners, x, y, picture.width, picture.height));
  };
  ColorAgreement a;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      int i = index(x, y);
      if (index(x - 1, y) != i || index(x + 1, y) != i ||
          index(x, y - 1) != i || index(x, y + 1) != i) {
        continue;
      }
      const Rgb& want = palette[i];
      const Pixel& got = picture.at(x, y);
      ++a.compared;
      if (near(want.red, got.r) && near(want.green, got.g) &&
          near(want.blue, got.b)) {
        ++a.equal;
      }
    }
  }
  return a;
}
