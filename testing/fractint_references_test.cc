// Views of our own (testdata/fractint/views.par) against the pictures that
// Fractint's descendant drew of them at 320x240 (testdata/fractint/NAME.pgm):
// the model's picture, and POV-Ray's render of the include file fc=y
// writes, show Fractint's indices. Each view is one whose colouring items
// follow an old release's rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "fractint/entry_reader.h"
#include "fractint_agreement.h"
#include "fractint_picture.h"
#include "parallel.h"
#include "picture.h"
#include "povray.h"
#include "sandbox.h"

namespace {

const char kFolder[] = "testing/testdata/fractint/";

// The views and what Fractint's picture of each shows.
const struct {
  const char* entry;
  const char* shows;
} kViews[] = {
    {"atan_old_mandel",
     "the Mandelbrot set's own loop keeps outside=atan's index 0 at 1 in "
     "release 17.30"},
    {"mult_old_lambda",
     "an old release's outside=mult index out of the counts is 0 elsewhere"},
};

std::string views_path() {
  return source_path(std::string(kFolder) + "views.par");
}

std::string view_entry(const std::string& name) {
  std::optional<std::string> text = read_dos_text(views_path());
  if (!text) return "";
  return extract_entry(*text, name).value_or("");
}

// Fractint's picture of the view; nothing when it is missing.
std::optional<IndexPicture> drawn_picture(const std::string& name) {
  return parse_pgm(read_source_file(std::string(kFolder) + name + ".pgm"));
}

Settings view_settings(const std::string& name) {
  Settings settings;
  settings.parameter_filename = views_path();
  settings.parameter_name = name;
  return settings;
}

TEST(FractintReferences, TheModelDrawsFractintsPictures) {
  for (const auto& view : kViews) {
    std::optional<IndexPicture> drawn = drawn_picture(view.entry);
    ASSERT_TRUE(drawn) << "no picture of " << view.entry;
    std::string entry = view_entry(view.entry);
    ASSERT_FALSE(entry.empty()) << view.entry;
    Result<FractintView> model =
        entry_view(entry, view_settings(view.entry), read_named_file);
    ASSERT_TRUE(model.ok()) << view.entry << model.error().message;
    double share = index_agreement(
        view_picture(model.value(), drawn->width, drawn->height), *drawn);
    EXPECT_GE(share, 0.9995) << view.entry << ": " << view.shows;
  }
}

TEST(FractintReferences, POVRaysRenderShowsFractintsPictures) {
  const std::string povray = find_povray();
  if (povray.empty()) GTEST_SKIP() << "povray is not on the PATH";
  std::vector<std::string> names;
  for (const auto& view : kViews) names.push_back(view.entry);
  std::vector<DrawnAgreement> results =
      in_parallel(names, [&](const std::string& name) {
        std::optional<IndexPicture> drawn = drawn_picture(name);
        if (!drawn) return DrawnAgreement{"no picture of " + name, {}, {}};
        return drawn_picture_agreement(povray, view_entry(name),
                                       view_settings(name), read_named_file,
                                       *drawn);
      });
  for (size_t k = 0; k < names.size(); ++k) {
    const ColorAgreement& a = results[k].off_boundaries;
    const ColorAgreement& every = results[k].every_pixel;
    EXPECT_EQ(results[k].failure, "") << names[k];
    std::printf("%-18s %.4f of %d pixels off band boundaries, %.4f of all\n",
                names[k].c_str(), a.share(), a.compared, every.share());
    EXPECT_GE(a.share(), 0.999) << names[k] << ": " << kViews[k].shows;
    EXPECT_GE(a.compared, 320 * 240 / 4) << names[k];
    EXPECT_GE(every.share(), 0.998) << names[k] << ": " << kViews[k].shows;
  }
}

}  // namespace
