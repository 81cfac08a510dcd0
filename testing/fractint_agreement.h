// How far a picture POV-Ray rendered shows the colours of Fractint's
// picture of the same view.
#ifndef VINTAREX_TESTING_FRACTINT_AGREEMENT_H_
#define VINTAREX_TESTING_FRACTINT_AGREEMENT_H_

#include <string>

#include "base/text_file.h"
#include "colormap/palette.h"
#include "fractint_picture.h"
#include "picture.h"
#include "settings/settings.h"

/// Of the pixels off band boundaries (the model gives their four neighbours
/// the same index), how many show the model's colour within 8/255 in each
/// channel.
struct ColorAgreement {
  int compared = 0;
  int equal = 0;
  double share() const { return compared ? double(equal) / compared : 0; }
};

/// Compares `picture`, a render of the whole view at its pixel centres,
/// with Fractint's colours of `view` in `palette` (Fractint's units, shown
/// as value / 252).
ColorAgreement fractint_color_agreement(const FractintView& view,
                                        const Palette& palette,
                                        const Picture& picture);

/// Compares `render` with `fractint`, a picture Fractint drew of the same
/// view at the same size, in `palette` (its colours as 8-bit channels):
/// the pixels off band boundaries there (their four neighbours have their
/// index) that show its colour within 8/255 in each channel, and all the
/// pixels (`all`) that do.
struct PictureAgreement {
  ColorAgreement flat;
  ColorAgreement all;
};
PictureAgreement picture_agreement(const IndexPicture& fractint,
                                   const std::vector<Pixel>& palette,
                                   const Picture& render);

/// Reads the palette of a picture Fractint drew (gif-to-pgm's .rgb.txt):
/// three numbers from 0 to 255 a line; nothing where it cannot.
std::optional<std::vector<Pixel>> parse_rgb_palette(const std::string& text);

/// A flat view of pigment `pigment` whose pixel centres at width x height
/// lie on Fractint's: those of its corner pixels on the view's corners.
std::string fractint_pixel_scene(const std::string& include,
                                 const std::string& pigment, int width,
                                 int height);

/// What converting an entry with fc=y and rendering it gave: why it could
/// not be compared, or its agreement with Fractint's colours.
struct EntryAgreement {
  std::string failure;  // empty when compared
  ColorAgreement agreement;
};

/// Converts the entry of text `entry` with fc=y in memory under `settings`
/// (which name it with pn, and its parameter file with pf and fp), reading
/// palette and formula files with `read_file`, renders the include file
/// with `povray` at width x height and compares it with Fractint's
/// colours. An entry the model does not draw, one with options fc=y leaves
/// out, and a failed conversion or render are failures.
EntryAgreement entry_agreement(const std::string& povray,
                               const std::string& entry,
                               const Settings& settings,
                               const FileReader& read_file, int width,
                               int height);

/// Converts the entry of text `entry` with fc=y under `settings` (its is=
/// set to the size of `drawn`), renders it with `povray` at the size of
/// `drawn`, a picture Fractint drew of the same view, with the pixels'
/// centres on Fractint's, and compares the render with the entry's colours
/// of the indices of `drawn`, on the pixels off its band boundaries (the
/// four neighbours have the same index) and on every pixel. A failed
/// conversion or render is a failure.
struct DrawnAgreement {
  std::string failure;  // empty when compared
  ColorAgreement off_boundaries, every_pixel;
};
DrawnAgreement drawn_picture_agreement(const std::string& povray,
                                       const std::string& entry,
                                       const Settings& settings,
                                       const FileReader& read_file,
                                       const IndexPicture& drawn);

/// The model's view of an entry, its formula found as the conversion under
/// `settings` finds it for an entry of type=formula.
Result<FractintView> entry_view(const std::string& entry,
                                const Settings& settings,
                                const FileReader& read_file);

#endif  // VINTAREX_TESTING_FRACTINT_AGREEMENT_H_
