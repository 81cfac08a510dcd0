#include "colormap/color_table_loader.h"

#include <cmath>
#include <cstdlib>

#include "colormap/default_palette.h"
#include "settings/text_file.h"

namespace {

// Decodes the three characters at `p` into row `row`; fails on a character
// outside the alphabet without reading past it.
bool decode_row(const char* p, float* row) {
  for (int k = 0; k < 3; ++k) {
    std::optional<float> value = decode_color(p[k]);
    if (!value) return false;
    row[kRed + k] = *value;
  }
  row[kMark] = 0.0f;
  return true;
}

// Fills rows p .. p+n with the straight line from row p-1 to `end_color`,
// each value rounded to the nearest multiple of 4 (halfway goes up). Rows
// past 255 are not written.
void interpolate_run(ColorTable& table, long p, long n, const float* end) {
  const float* start = table.color[p - 1];
  float start_rgb[3] = {start[kRed], start[kGreen], start[kBlue]};
  double steps = static_cast<double>(n) + 1.0;
  long last = n >= 256 - p ? 256 - p : n + 1;  // n + 1 may not fit a long
  for (long m = 1; m <= last; ++m) {
    float* row = table.color[p - 1 + m];
    for (int k = 0; k < 3; ++k) {
      double s = start_rgb[k];
      double e = end[kRed + k];
      row[kRed + k] = static_cast<float>(
          4.0 *
          std::floor((s + ((e - s) / steps) * static_cast<double>(m)) / 4.0 +
                     0.5));
    }
    row[kMark] = 0.0f;
  }
}

void copy_row_1_to_256(ColorTable& table) {
  for (int k = kRed; k <= kBlue; ++k) table.color[256][k] = table.color[1][k];
  table.color[256][kMark] = 0.0f;
}

}  // namespace

std::optional<float> decode_color(char c) {
  if (c >= '0' && c <= '9') return 4.0f * static_cast<float>(c - 48);
  if (c >= 'A' && c <= 'Z') return 4.0f * static_cast<float>(c - 55);
  if (c >= 95 && c <= 122) return 4.0f * static_cast<float>(c - 59);
  return std::nullopt;
}

ColormapResult decode_colors(const char* p, ColorTable& table) {
  long color = 0;  // the next palette colour to define
  while (color <= 255) {
    if (*p == '<') {
      ++p;
      char* count_end;
      long n = std::strtol(p, &count_end, 10);
      p = count_end;
      if (*p != '\0') ++p;  // the '>'
      // A run needs a colour before it and a count that is not negative.
      if (color == 0 || n < 0) return kColormapBadCharacter;
      float end[4];
      if (!decode_row(p, end)) return kColormapBadCharacter;
      interpolate_run(table, color, n, end);
      color = n >= 256 - color ? 256 : color + n;
    } else if (!decode_row(p, table.color[color])) {
      return kColormapBadCharacter;
    }
    p += 3;
    ++color;
  }
  return kColormapLoaded;
}

void read_palette(const std::string& text, ColorTable& table) {
  std::vector<std::string> lines = split_lines(text);
  for (size_t p = 0; p < 256 && p < lines.size(); ++p) {
    const char* in = lines[p].c_str();
    for (int k = kRed; k <= kBlue; ++k) {
      char* end;
      table.color[p][k] = static_cast<float>(std::strtod(in, &end));
      in = end;
      if (*in != '\0') ++in;  // the separator, whatever it is
    }
    table.color[p][kMark] = 0.0f;
  }
}

int get_colormap(int colormap_filename_ret, const Entry& entry,
                 ColorTable& table, std::FILE* out) {
  if (colormap_filename_ret == kDefaultPalette) {
    load_default_palette(table);
  } else if (colormap_filename_ret == kPaletteFile) {
    std::optional<std::string> text = read_dos_text(entry.colormap_file);
    if (!text) {
      std::fprintf(out, "\nThere was an error opening the color map file %s\n",
                   entry.colormap_file.c_str());
      return kColormapFileNotOpened;
    }
    read_palette(*text, table);
  } else {
    const char* colors =
        entry.colors_ptr < entry.parameter_text.size()
            ? entry.parameter_text.c_str() + entry.colors_ptr + 7
            : "";
    if (decode_colors(colors, table) != kColormapLoaded) {
      std::fprintf(out, "\nUnknown character in encoded color map.\n");
      return kColormapBadCharacter;
    }
  }
  copy_row_1_to_256(table);
  return kColormapLoaded;
}
