// Views of our own (testdata/fractint/views.par) against the pictures that
// Fractint's descendant drew of them at 320x240 (testdata/fractint/NAME.pgm):
// the model's picture, and POV-Ray's render of the include file fc=y
// writes, show Fractint's indices. Each view is one that Fractint mirrors,
// one whose formula follows Fractint's screen, or one whose colouring items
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

// Two tests walk the same table of views, in which one name leads to both a view's entry in
// views.par and its stored picture. The first test builds the model's view from the entry and
// draws it at the stored picture's size. The second hands the same entry and settings to POV-Ray,
// several views at a time, and checks the gathered results afterwards. Both judge a view by the
// share of pixels whose colours agree, so a few stray pixels do not fail it.
const char kFolder[] = "testing/testdata/fractint/";

// The views and what Fractint's picture of each shows.
const struct {
  // Names the entry in views.par and, with ".pgm" added, the picture in kFolder, so all three must
  // be renamed together.
  const char* entry;
  // Printed only when a share falls short, to say which behaviour of Fractint's was lost.
  const char* shows;
  // The share of all pixels POV-Ray's render shows alike: less where
  // chaotic orbits part over the last bit of a pixel's point, which
  // POV-Ray's camera does not make exactly Fractint's.
  double least_everywhere = 0.998;
} kViews[] = {
    {"tilt_mirrored",
     "a formula declared symmetric about the x-axis that is not: the rows "
     "below the axis repeat those above, about the half row nearest to it"},
    {"tilt_forced_mult", "symmetry=xaxis mirrors under outside=mult too"},
    {"tilt_imag_plain", "outside=imag keeps a formula's own symmetry off"},
    {"tilt_param_plain", "XAXIS_NOPARM holds only where all params are 0"},
    {"tilt_turned_plain", "a rotated view is not mirrored"},
    {"tilt_decomp_plain", "nor a view under decomp=, even with symmetry="},
    {"tilt_y", "the columns right of the imaginary axis mirrored"},
    {"tilt_origin", "the lower rows turned about the origin"},
    {"tilt_xy", "both mirrors, the columns' in every row"},
    {"pi_wide",
     "PI_SYM: both mirrors within the rectangle about the axes, and a "
     "strip pi wide repeated, from the left and again right of it"},
    {"pi_wide_turned", "PI_SYM with an imaginary p1: turned about the origin"},
    {"pi_narrow", "PI_SYM in a view narrower than pi"},
    {"mandel_shifted",
     "the Mandelbrot set's mirror about a half row off its axis"},
    {"julia_turned", "a Julia set turned about the origin"},
    {"lambdafn_pi", "lambdafn with sin: pi symmetry turned about the origin"},
    {"sqr_recip_cos_pi", "sqr(1/fn) with cos: pi symmetry"},
    {"fnzz_forced_y", "symmetry=yaxis on a type that is not symmetric"},
    {"quatjul_mirrored",
     "a quaternion Julia set turned about the origin while the third part "
     "of its start is 0"},
    {"hypercomplex_p4",
     "a hypercomplex set mirrored while the real part of its second "
     "parameter is 0"},
    {"screen_checks", "whitesq: the squares of a checkerboard of pixels"},
    {"screen_thirds",
     "scrnpix and scrnmax in a rotated view: every third diagonal"},
    {"atan_old_mandel",
     "the Mandelbrot set's own loop keeps outside=atan's index 0 at 1 in "
     "release 17.30"},
    {"mult_old_lambda",
     "an old release's outside=mult index out of the counts is 0 elsewhere"},
    {"logmap_2_old",
     "logmap=2 starts the old table at the least count on the border, here "
     "1: as logmap=1"},
    {"logmap_2", "and the later formula"},
    {"logmap_border",
     "the least count on the border, not the least within the picture"},
    {"initorbit_pixel",
     "initorbit=pixel starts mandellambda from the pixel, not from 0.5"},
    {"initorbit_plain",
     "initorbit= turns the type's symmetry off; the Mandelbrot set starts "
     "from it, which no pattern draws"},
    {"trig_overflow",
     "sin of an argument whose cosh and sinh overflow: they are taken as 1"},
    {"formula_biomorph",
     "biomorph= of a formula tells the escapes near the axes by the "
     "bailout 100"},
    {"popcorn_options",
     "popcornjul's own loop: potential=, the orbit rules of outside= and "
     "decomp= play no part, an inside mode gives maxiter's colour",
     0.97},
};

std::string views_path() {
  return source_path(std::string(kFolder) + "views.par");
}

// An empty result stands both for a file that could not be read and for a name the file lacks.
std::string view_entry(const std::string& name) {
  std::optional<std::string> text = read_dos_text(views_path());
  if (!text) return "";
  return extract_entry(*text, name).value_or("");
}

// Fractint's picture of the view; nothing when it is missing.
std::optional<IndexPicture> drawn_picture(const std::string& name) {
  return parse_pgm(read_source_file(std::string(kFolder) + name + ".pgm"));
}

// Sets only the file and the entry's name; the other settings keep their defaults.
Settings view_settings(const std::string& name) {
  Settings settings;
  settings.parameter_filename = views_path();
  settings.parameter_name = name;
  return settings;
}

TEST(FractintReferences, TheModelDrawsFractintsPictures) {
  for (const auto& view : kViews) {
    std::optional<IndexPicture> drawn = drawn_picture(view.entry);
    // ASSERT, not EXPECT, because the picture is dereferenced below: a missing one ends the whole
    // test, and the views after it are not tried. A share that is too low lets the loop go on.
    ASSERT_TRUE(drawn) << "no picture of " << view.entry;
    std::string entry = view_entry(view.entry);
    ASSERT_FALSE(entry.empty()) << view.entry;
    Result<FractintView> model =
        entry_view(entry, view_settings(view.entry), read_named_file);
    ASSERT_TRUE(model.ok()) << view.entry << model.error().message;
    double share = index_agreement(
        view_picture(model.value(), drawn->width, drawn->height), *drawn);
    // At 320x240 there are 76,800 pixels, so up to 38 may differ.
    EXPECT_GE(share, 0.9995) << view.entry << ": " << view.shows;
  }
}

TEST(FractintReferences, POVRaysRenderShowsFractintsPictures) {
  const std::string povray = find_povray();
  if (povray.empty()) GTEST_SKIP() << "povray is not on the PATH";
  std::vector<std::string> names;
  for (const auto& view : kViews) names.push_back(view.entry);
  // Results come back in the order of `names`, which is that of kViews, however the threads
  // finish; the loop below relies on this to use one k for all three.
  std::vector<DrawnAgreement> results =
      in_parallel(names, [&](const std::string& name) {
        std::optional<IndexPicture> drawn = drawn_picture(name);
        // This runs on a worker thread and must return a value, so a missing picture is passed on
        // as failure text, and the loop below reports it for that view while the others still
        // count.
        if (!drawn) return DrawnAgreement{"no picture of " + name, {}, {}};
        return drawn_picture_agreement(povray, view_entry(name),
                                       view_settings(name), read_named_file,
                                       *drawn);
      });
  for (size_t k = 0; k < names.size(); ++k) {
    // Two shares of the same render: one leaves out the pixels at band boundaries, where a tiny
    // shift of the point changes the index, and one counts them too.
    const ColorAgreement& a = results[k].off_boundaries;
    const ColorAgreement& every = results[k].every_pixel;
    EXPECT_EQ(results[k].failure, "") << names[k];
    std::printf("%-18s %.4f of %d pixels off band boundaries, %.4f of all\n",
                names[k].c_str(), a.share(), a.compared, every.share());
    EXPECT_GE(a.share(), 0.999) << names[k] << ": " << kViews[k].shows;
    // Keeps a high share from resting on a handful of pixels: at least 19,200 of the 76,800 must
    // lie off the boundaries. The number assumes 320x240 pictures.
    EXPECT_GE(a.compared, 320 * 240 / 4) << names[k];
    // A mirror about the wrong row moves the bands' boundaries.
    EXPECT_GE(every.share(), kViews[k].least_everywhere)
        << names[k] << ": " << kViews[k].shows;
  }
}

}  // namespace
