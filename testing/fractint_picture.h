// A model of the picture Fractint draws for an escape-time entry: the
// palette index of every pixel.
#ifndef VINTAREX_TESTING_FRACTINT_PICTURE_H_
#define VINTAREX_TESTING_FRACTINT_PICTURE_H_

#include <string>

#include "base/error.h"
#include "picture.h"

/// Fractint's picture of an entry of type mandel, julia, mandel4 or julia4
/// (or their fp forms) at width x height: the view snapped to the screen's
/// aspect, the corner pixels' centres on its corners, each pixel's escape
/// count coloured by the entry's colouring items. Options no pattern shows
/// are left out. An error for another type, a view without corners, or
/// colouring items that cannot be read.
Result<IndexPicture> fractint_picture(const std::string& entry_text, int width,
                                      int height);

/// The share of pixels with the same index; 0 for pictures of different
/// sizes.
double index_agreement(const IndexPicture& a, const IndexPicture& b);

#endif  // VINTAREX_TESTING_FRACTINT_PICTURE_H_
