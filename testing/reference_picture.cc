/*
 * Works out what a picture should look like and scores a rendered one against it. Corners from a
 * parser or from centred_view go to reference_picture, which maps each pixel's centre through
 * pixel_point, takes its escape count and derives the colour from that count. compare then uses
 * the counts to choose the pixels to judge and the colours to judge them. Both vectors are filled
 * row by row, and the index y * width + x relies on that order.
 */
#include "reference_picture.h"

#include <cmath>
#include <complex>
#include <cstdlib>
#include <sstream>

namespace {

const double kPi = std::acos(-1.0);

// Neighbours outside the picture are skipped, so a corner pixel is judged by two neighbours and
// the picture's border is not itself an edge.
bool on_band_edge(const ReferencePicture& ref, int x, int y) {
  int count = ref.counts[y * ref.width + x];
  const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
  for (int i = 0; i < 4; ++i) {
    int nx = x + dx[i], ny = y + dy[i];
    if (nx < 0 || ny < 0 || nx >= ref.width || ny >= ref.height) continue;
    if (ref.counts[ny * ref.width + nx] != count) return true;
  }
  return false;
}

bool channel_close(double expected, uint8_t actual, int tolerance) {
  // The expected value is scaled but not rounded: with tolerance 3, an expected 0 accepts 3 and
  // refuses 4.
  return std::fabs(expected * 255 - actual) <= tolerance;
}

}  // namespace

std::optional<ViewCorners> parse_corners(const std::string& value) {
  std::vector<double> v;
  std::istringstream items(value);
  std::string item;
  while (std::getline(items, item, '/')) {
    char* end = nullptr;
    v.push_back(std::strtod(item.c_str(), &end));
    // For an empty item strtod leaves end at the terminator, so the *end test alone would take it
    // as 0.
    if (item.empty() || *end != '\0') return std::nullopt;
  }
  if (v.size() != 4 && v.size() != 6) return std::nullopt;
  double xbl = v.size() == 6 ? v[4] : v[0];
  double ybl = v.size() == 6 ? v[5] : v[2];
  return ViewCorners{{xbl, ybl}, {v[1], v[2]}, {v[0], v[3]}};
}

std::optional<ViewCorners> parse_center_mag(const std::string& value) {
  double v[6] = {0, 0, 0, 1, 0, 0};
  std::istringstream in(value);
  int read = 0;
  for (std::string field; read < 6 && std::getline(in, field, '/'); ++read) {
    if (!field.empty()) v[read] = std::stod(field);
  }
  if (read < 3 || v[2] == 0) return std::nullopt;
  // A zero factor counts as 1, which also keeps the division for w defined.
  double xmag = v[3] == 0 ? 1 : v[3];
  // The screen's half height and half width, skewed, then turned clockwise
  // by the rotation about the centre.
  double h = 1 / v[2], w = h / (0.75 * xmag);
  double t = std::tan(v[5] * kPi / 180);
  std::complex<double> turn = std::polar(1.0, -v[4] * kPi / 180);
  std::complex<double> centre(v[0], v[1]);
  auto at = [&](double x, double y) {
    std::complex<double> z = centre + turn * std::complex<double>(x, y);
    return Point{z.real(), z.imag()};
  };
  // The skew moves the bottom corners left by h * t and the top one right by as much, so the
  // centre stays put. With h = 1 and a skew of 45 degrees, each moves by 1.
  return ViewCorners{at(-w - h * t, -h), at(w - h * t, -h), at(-w + h * t, h)};
}

ViewCorners centred_view(Point centre, double width, double height) {
  double left = centre.x - width / 2, right = centre.x + width / 2;
  double bottom = centre.y - height / 2, top = centre.y + height / 2;
  return {{left, bottom}, {right, bottom}, {left, top}};
}

Point pixel_point(const ViewCorners& view, int x, int y, int width,
                  int height) {
  double u = (x + 0.5) / width;
  // Rows count down while v counts up: with height 2, row 0 gives 0.75 and row 1 gives 0.25.
  double v = 1 - (y + 0.5) / height;
  const Point& o = view.bottom_left;
  return {o.x + u * (view.bottom_right.x - o.x) + v * (view.top_left.x - o.x),
          o.y + u * (view.bottom_right.y - o.y) + v * (view.top_left.y - o.y)};
}

ReferencePicture reference_picture(const ViewCorners& view,
                                   const Fractal& fractal,
                                   const PigmentColoring& coloring, int width,
                                   int height) {
  ReferencePicture ref;
  ref.width = width;
  ref.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int count = escape_count(fractal, pixel_point(view, x, y, width, height));
      ref.counts.push_back(count);
      ref.colors.push_back(color_at(coloring, pattern_value(fractal, count)));
    }
  }
  return ref;
}

double Agreement::share() const {
  return compared == 0 ? 0.0 : static_cast<double>(agreeing) / compared;
}

Agreement compare(const ReferencePicture& expected, const Picture& rendered,
                  int tolerance) {
  Agreement result;
  bool same_size =
      expected.width == rendered.width && expected.height == rendered.height;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      if (on_band_edge(expected, x, y)) continue;
      ++result.compared;
      // Counted before this test, so a size mismatch gives a share of 0 over real pixels, and
      // rendered.at is not called with coordinates of the other size.
      if (!same_size) continue;
      const Color& want = expected.colors[y * expected.width + x];
      const Pixel& got = rendered.at(x, y);
      if (channel_close(want.r, got.r, tolerance) &&
          channel_close(want.g, got.g, tolerance) &&
          channel_close(want.b, got.b, tolerance))
        ++result.agreeing;
    }
  }
  return result;
}
