/*
 * Reads the corners, the iteration limit and the fractal type out of an entry's text. corners= is
 * looked up as an item of its own through item_value, while center-mag= and maxiter= are found by
 * plain search anywhere in the text. get_corners and view_item must test the two view items in the
 * same order, or they would disagree about an entry that holds both.
 */
#include "fractint/entry_items.h"

#include <cstdlib>

#include "fractint/center_mag.h"
#include "fractint/entry_item.h"

namespace {

// Reads numbers as strtod does, never moving past the end of the text.
struct NumberReader {
  const char* p;

  // Where no number starts at p, strtod gives 0 and p stays put, so the values missing from "1/2"
  // read as 0.
  double number() {
    char* end;
    double value = std::strtod(p, &end);
    p = end;
    return value;
  }
  // One character of whatever kind is the separator: "1,2x3" reads as 1/2/3.
  void skip() {
    if (*p != '\0') ++p;
  }
};

// If x or y is equal in both corners, neither branch runs and the third corner keeps the values it
// had.
void derive_third_corner(Corners& c) {
  bool x_rises = c.xbr > c.xtl;
  bool x_falls = c.xbr < c.xtl;
  bool y_rises = c.ybr > c.ytl;
  bool y_falls = c.ybr < c.ytl;
  if ((x_rises && y_falls) || (x_falls && y_rises)) {
    c.xbl = c.xtl;
    c.ybl = c.ybr;
  } else if ((x_rises && y_rises) || (x_falls && y_falls)) {
    c.xbl = c.xbr;
    c.ybl = c.ytl;
  }
}

}  // namespace

std::optional<Corners> get_corners(const std::string& text) {
  // corners= as an item of its own: orbitcorners= says where orbit points
  // land, not what the view is.
  std::optional<std::string> corners = item_value(text, "corners");
  if (!corners) {
    // Fractint 19 and later save most views as a centre and magnification.
    size_t center = text.find("center-mag=");
    if (center == std::string::npos) return std::nullopt;
    return center_mag_corners(read_center_mag(text.c_str() + center + 11));
  }
  Corners c;
  NumberReader in{corners->c_str()};
  c.xtl = in.number();
  in.skip();
  c.xbr = in.number();
  in.skip();
  c.ybr = in.number();
  in.skip();
  c.ytl = in.number();
  // Only a '/' here announces a third corner; "1/2/3/4/" reads it as 0, 0 and nothing is derived.
  if (*in.p == '/') {
    in.skip();
    c.xbl = in.number();
    in.skip();
    c.ybl = in.number();
    return c;
  }
  derive_third_corner(c);
  return c;
}

ViewItem view_item(const std::string& text) {
  if (item_value(text, "corners")) return ViewItem::kCorners;
  if (text.find("center-mag=") != std::string::npos) {
    return ViewItem::kCenterMag;
  }
  return ViewItem::kNone;
}

std::optional<int32_t> read_maxiter(const std::string& text) {
  size_t pos = text.find("maxiter=");
  if (pos == std::string::npos) return std::nullopt;
  // Text without digits gives 0, not nothing; the cast below keeps the low 32 bits, so 4294967297
  // becomes 1.
  long long n = std::strtoll(text.c_str() + pos + 8, nullptr, 10);
  return static_cast<int32_t>(static_cast<unsigned long long>(n));
}

int32_t get_maxiter(const Settings& settings,
                    std::optional<int32_t> entry_maxiter) {
  if (settings.maxiter != 0) return settings.maxiter;
  return entry_maxiter.value_or(150);
}

EntryItems read_entry_items(const std::string& text,
                            const std::string& entry_name, bool formulas_drawn,
                            Messages& messages) {
  EntryItems items;
  items.corners = get_corners(text);
  if (!items.corners) {
    messages.push_back("\n\nThere was an error in finding the corners of " +
                       entry_name);
  }
  items.maxiter = read_maxiter(text);
  items.type = get_fractal_type(text, formulas_drawn, messages);
  return items;
}
