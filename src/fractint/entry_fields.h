// Readers of the entry's corners=, maxiter= and colors= items.
#ifndef VINTAREX_FRACTINT_ENTRY_FIELDS_H_
#define VINTAREX_FRACTINT_ENTRY_FIELDS_H_

#include <cstdio>

#include "fractint/entry.h"
#include "settings/settings.h"

/// Reads corners= into `entry.corners`, deriving the third corner when only
/// two are given, or from center-mag= when there is no corners=. Returns 0
/// without either item (with a message), 1 for four values, 2 for six, 3 for
/// a centre and magnification.
int get_corners(const Settings& settings, Entry& entry, std::FILE* out);

/// Settles `maxiter`: 2 when the setting is already non-zero, 1 when read from
/// maxiter=, 0 when the entry has none and the default 150 is used.
int get_maxiter(Settings& settings, const Entry& entry);

/// Decides the colour source, names the colour map and composes the palette
/// file's path: returns a ColormapSource.
int get_colormap_filename(Settings& settings, Entry& entry, std::FILE* out);

#endif  // VINTAREX_FRACTINT_ENTRY_FIELDS_H_
