// Small entries of our own, converted as the program converts them, against
// the pictures Fractint's descendant drew of them at 320x240: whole picture
// against whole picture (testdata/drawn.par; NAME.pgm holds the palette
// indices of entry NAME, NAME.rgb.txt its palette).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "conversion/drawn_view.h"
#include "drawing/draw_entry.h"
#include "drawing/pixel_grid.h"
#include "entry_of.h"
#include "formula/orbit_eval.h"
#include "fractint/entry_reader.h"
#include "picture.h"
#include "sandbox.h"
#include "settings/search_places.h"

namespace {

const char kTestData[] = "src/drawing/testdata/";
const char kStartTime[] = "Thu Nov 21 15:09:26 1991\n";
constexpr int kWidth = 320, kHeight = 240;

// The files of the test data, by their names: the parameter file and the
// palette files its entries load.
std::optional<std::string> read_test_file(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  std::string text = read_source_file(kTestData + name);
  if (text.empty()) return std::nullopt;
  return text;
}

Settings fixture_settings(const std::string& entry) {
  Settings s;
  s.fractint_colors = true;
  s.parameter_filename = "drawn.par";
  s.parameter_name = entry;
  s.image_size = ImageSize{kWidth, kHeight};
  return s;
}

std::string fixture_text(const std::string& entry) {
  std::optional<std::string> text = extract_entry(
      read_source_file(std::string(kTestData) + "drawn.par"), entry);
  return text.value_or("");
}

// Fractint's picture of the entry; a missing reference fails.
IndexPicture reference(const std::string& entry) {
  std::optional<IndexPicture> picture =
      parse_pgm(read_source_file(std::string(kTestData) + entry + ".pgm"));
  EXPECT_TRUE(picture) << "no picture " << entry << ".pgm";
  return picture.value_or(IndexPicture{});
}

// The pixels that differ, and the first of them.
std::string differences(const IndexPicture& ours, const IndexPicture& theirs,
                        bool but_border) {
  if (ours.width != theirs.width || ours.height != theirs.height) {
    return "a picture of another size";
  }
  int differ = 0;
  std::ostringstream first;
  for (int y = 0; y < ours.height; ++y) {
    for (int x = 0; x < ours.width; ++x) {
      if (but_border && (x == 0 || y == 0)) continue;
      if (ours.at(x, y) == theirs.at(x, y)) continue;
      if (differ++ == 0) {
        first << " first at (" << x << ", " << y << "): " << int{ours.at(x, y)}
              << " for " << int{theirs.at(x, y)};
      }
    }
  }
  if (differ == 0) return "";
  return std::to_string(differ) + " pixels differ;" + first.str();
}

ConversionReport converted(const std::string& entry) {
  Settings s = fixture_settings(entry);
  return convert(s, derive_output_names(s),
                 entry_of(fixture_text(entry), entry), read_test_file,
                 kStartTime);
}

// The colours of a palette in 8 bits, as the picture file holds them.
std::vector<int> channels(const Palette& palette) {
  std::vector<int> values;
  for (const Rgb& c : palette) {
    for (float v : {c.red, c.green, c.blue}) {
      values.push_back(static_cast<int>(v * 255.0f / 252.0f + 0.5f));
    }
  }
  return values;
}

std::vector<int> reference_palette(const std::string& entry) {
  std::istringstream in(
      read_source_file(std::string(kTestData) + entry + ".rgb.txt"));
  std::vector<int> values;
  for (int v; in >> v;) values.push_back(v);
  EXPECT_EQ(values.size(), 768u) << "no palette " << entry << ".rgb.txt";
  return values;
}

// Expects `ours` to be Fractint's picture of `entry`. Chaotic orbits
// through the C runtime's sin, tan and atan show their last bits: under
// another runtime than glibc's (Windows') they are measured, not held to
// Fractint's picture.
void expect_fractints(const std::string& entry, const IndexPicture& ours,
                      bool but_border) {
  const std::string found = differences(ours, reference(entry), but_border);
  if (!math_as_glibc() && (entry == "latoocarfian_atan" || entry == "popcorn" ||
                           entry == "popcorn_old")) {
    std::printf("%s: %s (not glibc's sin, tan and atan)\n", entry.c_str(),
                found.c_str());
    return;
  }
  EXPECT_EQ(found, "") << entry;
}

}  // namespace

// The picture of each entry, as the conversion draws it (the comments of
// drawn.par say what each shows).
TEST(DrawnReferences, PicturesEqualFractints) {
  const struct Case {
    const char* entry;
    // Fractint's descendant never draws on row 0 and column 0, where
    // Fractint does: they are left out of the comparison.
    bool but_border;
  } cases[] = {
      {"cloud_far", false},       {"cloud_lines", false},
      {"dynamic_lines", false},   {"dynamic_window", false},
      {"lorenz", false},          {"orbits_bailout", false},
      {"orbits_escape", false},   {"orbits_again", true},
      {"cellular_colors", false}, {"cellular_map", false},
      {"plasma_seeded", false},   {"latoocarfian_atan", false},
      {"icons3d_turned", false},  {"kamtorus3d", false},
      {"bif_window", false},      {"lorenz3d_window", false},
      {"icons_windowed", false},  {"bif_rates", false},
      {"popcorn", false},         {"popcorn_old", false},
  };
  for (const Case& c : cases) {
    ConversionReport report = converted(c.entry);
    ASSERT_TRUE(report.result.ok())
        << c.entry << ": " << report.result.error().message;
    const PictureFile* picture = shown_picture(report.result.value().file);
    ASSERT_TRUE(picture) << c.entry;
    IndexPicture ours =
        draw_entry(picture->entry, picture->width, picture->height);
    expect_fractints(c.entry, ours, c.but_border);
  }
}

// The pictures of the engines that draw on many threads, drawn so.
TEST(DrawnReferences, PicturesOnManyThreadsEqualFractints) {
  const struct Case {
    const char* entry;
    bool but_border;
  } cases[] = {
      {"orbits_bailout", false},  {"orbits_escape", false},
      {"orbits_again", true},     {"popcorn", false},
      {"popcorn_old", false},     {"lorenz", false},
      {"lorenz3d_window", false}, {"icons3d_turned", false},
      {"kamtorus3d", false},      {"bif_window", false},
      {"bif_rates", false},
  };
  DrawControl many;
  many.threads = 4;
  for (const Case& c : cases) {
    ConversionReport report = converted(c.entry);
    ASSERT_TRUE(report.result.ok())
        << c.entry << ": " << report.result.error().message;
    const PictureFile* picture = shown_picture(report.result.value().file);
    ASSERT_TRUE(picture) << c.entry;
    IndexPicture ours =
        draw_entry(picture->entry, picture->width, picture->height, many);
    expect_fractints(c.entry, ours, c.but_border);
  }
}

// The colours of the pictures, as the conversion writes them into the
// picture file. The descendant widens 6-bit values to 8 bits otherwise than
// we do, by up to 3.
TEST(DrawnReferences, PalettesEqualFractints) {
  const struct Case {
    const char* entry;
    int colors;  // how many of the first colours the picture shows
  } cases[] = {
      {"cellular_colors", 4},
      {"cellular_map", 6},  // Fractint's six colours for states
      {"plasma_seeded", 256},
  };
  for (const Case& c : cases) {
    ConversionReport report = converted(c.entry);
    ASSERT_TRUE(report.result.ok()) << c.entry;
    const PictureFile* picture = shown_picture(report.result.value().file);
    ASSERT_TRUE(picture) << c.entry;
    std::vector<int> ours = channels(picture->palette);
    std::vector<int> theirs = reference_palette(c.entry);
    ASSERT_EQ(theirs.size(), ours.size()) << c.entry;
    for (int k = 0; k < 3 * c.colors; ++k) {
      EXPECT_NEAR(ours[k], theirs[k], 3)
          << c.entry << ": colour " << k / 3 << ", channel " << k % 3;
    }
  }
}

// A Lyapunov picture written out as functions: they, run at the pixels'
// points, and the drawing give every pixel Fractint's colour, logmap=yes
// shading by the exponent itself.
TEST(DrawnReferences, LyapunovFunctionsEqualFractints) {
  const std::string entry = "lyapunov_logmap";
  const std::string text = fixture_text(entry);
  Diagnostics notes;
  Result<DrawnView> view = drawn_view(
      entry_of(text, entry), DrawnType::kLyapunov, DrawnSettings{},
      fractint_folders(fixture_settings(entry)), read_test_file, notes);
  ASSERT_TRUE(view.ok()) << view.error().message;
  ASSERT_TRUE(view.value().orbit && view.value().rule);
  const Orbit& orbit = *view.value().orbit;
  const ColorRule& rule = *view.value().rule;
  const PixelGrid grid(view.value().entry.corners, kWidth, kHeight);
  IndexPicture functions = blank_picture(kWidth, kHeight);
  for (int row = 0; row < kHeight; ++row) {
    for (int col = 0; col < kWidth; ++col) {
      OrbitStop stop =
          run_orbit(orbit, grid.x(col, row), grid.y(col, row), rule.maxiter);
      functions.indices[static_cast<size_t>(row) * kWidth + col] =
          static_cast<uint8_t>(stop.stopped ? stop.count : rule.inside_index);
    }
  }
  const IndexPicture theirs = reference(entry);
  EXPECT_EQ(differences(functions, theirs, false), "");
  EXPECT_EQ(differences(draw_entry(view.value().entry, kWidth, kHeight), theirs,
                        false),
            "");
}
