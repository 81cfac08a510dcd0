// How far a picture POV-Ray rendered shows the colours of Fractint's
// picture of the same view.
#ifndef VINTAREX_TESTING_FRACTINT_AGREEMENT_H_
#define VINTAREX_TESTING_FRACTINT_AGREEMENT_H_

#include "colormap/palette.h"
#include "fractint_picture.h"
#include "picture.h"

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

#endif  // VINTAREX_TESTING_FRACTINT_AGREEMENT_H_
