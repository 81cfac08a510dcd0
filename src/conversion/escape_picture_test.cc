// Escape-time views whose colours follow the order Fractint draws their
// pixels in, drawn by the conversion into pictures and compared with the
// pictures Fractint's descendant drew of them (testing/testdata/colouring).
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "base/text_file.h"
#include "conversion/conversion.h"
#include "drawing/draw_entry.h"
#include "fractint/entry_reader.h"
#include "output/include_file.h"
#include "picture.h"
#include "sandbox.h"
#include "settings/output_names.h"

TEST(EscapePicture, DrawsInFractintsOrderAsFractintDoes) {
  const std::string folder = source_path("testing/testdata/colouring");
  std::optional<std::string> par = read_dos_text(folder + "/colouring.par");
  ASSERT_TRUE(par) << "no " << folder << "/colouring.par";
  // Boundary tracing and tesseral fills, the periodicity check following
  // the trace; under epsiloncross some points Fractint's check catches
  // are not caught.
  const struct {
    const char* entry;
    double least;
  } cases[] = {
      {"trace_fill_m", 1},
      {"trace_atan_m", 1},
      {"trace_check_m", 1},
      {"trace_eps_m", 0.9996},
      {"tess_fill_m", 1},
      {"tess_black_m", 1},
      // An orbit of more values than POV-Ray's functions take; 3 points
      // the check catches that Fractint's does not.
      {"many_m", 0.9999},
      {"trace_pot_eps_m", 1},
  };
  for (const auto& c : cases) {
    std::optional<std::string> body = extract_entry(*par, c.entry);
    std::optional<IndexPicture> fractint =
        parse_pgm(read_file(folder + "/" + c.entry + ".pgm"));
    ASSERT_TRUE(body && fractint) << c.entry;
    Settings settings;
    settings.fractint_colors = true;
    settings.parameter_name = c.entry;
    settings.image_size = ImageSize{fractint->width, fractint->height};
    settings.fractint_path = folder;
    ConversionReport report = convert(
        settings, derive_output_names(settings),
        fractint::read_entry_items(c.entry, *body), read_named_file, "\n");
    ASSERT_TRUE(report.result.ok()) << c.entry;
    const PictureFile* picture = shown_picture(report.result.value().file);
    ASSERT_TRUE(picture) << c.entry << " is drawn as no picture";
    IndexPicture drawn =
        draw_entry(picture->entry, picture->width, picture->height);
    ASSERT_EQ(drawn.indices.size(), fractint->indices.size()) << c.entry;
    size_t equal = 0;
    for (size_t k = 0; k < drawn.indices.size(); ++k) {
      if (drawn.indices[k] == fractint->indices[k]) ++equal;
    }
    double share = static_cast<double>(equal) / drawn.indices.size();
    std::printf("%-14s %.4f of the pixels equal\n", c.entry, share);
    EXPECT_GE(share, c.least) << c.entry;
  }
}
