#include "colormap/palette_loader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Decodes the three characters at `p` into `color`; fails on a character
// outside the alphabet without reading past it.
bool decode_rgb(const char* p, Rgb& color) {
  for (int k = 0; k < 3; ++k) {
    std::optional<float> value = decode_color(p[k]);
    if (!value) return false;
    color.*kChannels[k] = *value;
  }
  return true;
}

// Fills colours p .. p+n with the straight line from colour p-1 to `end`,
// each value rounded to the nearest multiple of 4 (halfway goes up).
// Colours past 255 are not written.
void interpolate_run(Palette& palette, long p, long n, const Rgb& end) {
  const Rgb start = palette[p - 1];
  double steps = static_cast<double>(n) + 1.0;
  long last = n >= 256 - p ? 256 - p : n + 1;  // n + 1 may not fit a long
  for (long m = 1; m <= last; ++m) {
    Rgb& color = palette[p - 1 + m];
    for (float Rgb::*channel : kChannels) {
      double s = start.*channel;
      double e = end.*channel;
      color.*channel = static_cast<float>(
          4.0 *
          std::floor((s + ((e - s) / steps) * static_cast<double>(m)) / 4.0 +
                     0.5));
    }
  }
}

// Whether the encoded colours end at `c`, where a colour would begin: the
// item ends there. Fractint saves only the colours a view can use, so an
// entry with a small iteration limit often holds fewer than 256.
bool ends_colors(char c) {
  return c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '}';
}

Palette undefined_palette() {
  Palette palette;
  palette.fill(kUndefinedColor);
  return palette;
}

Error bad_colors() {
  return Error{Failure::kBadColors,
               "\nUnknown character in encoded color map.\n"};
}

}  // namespace

std::optional<float> decode_color(char c) {
  if (c >= '0' && c <= '9') return 4.0f * static_cast<float>(c - 48);
  if (c >= 'A' && c <= 'Z') return 4.0f * static_cast<float>(c - 55);
  if (c >= 95 && c <= 122) return 4.0f * static_cast<float>(c - 59);
  return std::nullopt;
}

Result<DecodedColors> decode_colors(const std::string& text) {
  Palette palette = undefined_palette();
  const char* p = text.c_str();  // the colours end at a NUL, as in C
  long color = 0;                // the next palette colour to define
  while (color <= 255 && !ends_colors(*p)) {
    if (*p == '<') {
      ++p;
      char* count_end;
      long n = std::strtol(p, &count_end, 10);
      p = count_end;
      if (*p != '\0') ++p;  // the '>'
      // A run needs a colour before it and a count that is not negative.
      if (color == 0 || n < 0) return bad_colors();
      Rgb end;
      if (!decode_rgb(p, end)) return bad_colors();
      interpolate_run(palette, color, n, end);
      color = n >= 256 - color ? 256 : color + n;
    } else if (!decode_rgb(p, palette[color])) {
      return bad_colors();
    }
    p += 3;
    ++color;
  }
  // A clipped run leaves `color` past 256.
  return DecodedColors{palette, static_cast<int>(color < 256 ? color : 256)};
}

DecodedColors read_palette(const std::string& text) {
  Palette palette = undefined_palette();
  std::vector<std::string> lines = split_lines(text);
  const size_t count = std::min<size_t>(lines.size(), 256);
  for (size_t p = 0; p < count; ++p) {
    const char* in = lines[p].c_str();
    for (float Rgb::*channel : kChannels) {
      char* end;
      palette[p].*channel = static_cast<float>(std::strtod(in, &end));
      in = end;
      if (*in != '\0') ++in;  // the separator, whatever it is
    }
  }
  return DecodedColors{palette, static_cast<int>(count)};
}

Palette as_fractint_loads(const Palette& palette) {
  Palette shown = palette;
  for (Rgb& color : shown) {
    for (float Rgb::*channel : kChannels) {
      color.*channel = 4.0f * std::floor(color.*channel / 4.0f);
    }
  }
  return shown;
}

Result<DecodedColors> load_palette_file(const std::vector<std::string>& paths,
                                        const FileReader& read_file) {
  std::string tried;
  for (const std::string& path : paths) {
    if (std::optional<std::string> text = read_file(path)) {
      return read_palette(*text);
    }
    tried += (tried.empty() ? "" : " or ") + path;
  }
  return Error{
      Failure::kInputMissing,
      "\nThere was an error opening the color map file " + tried + "\n"};
}
