// A 3-D entry of a parameter file raises a picture another entry saved:
// its filename= names that entry's savename=. Such an entry has no view of
// its own; raised, it is the other entry's view in its 3-D items.
#ifndef VINTAREX_FRACTINT_THREE_D_SOURCE_H_
#define VINTAREX_FRACTINT_THREE_D_SOURCE_H_

#include <vector>

#include "fractint/entry_reader.h"

/// `entries` with each 3-D entry (3d=yes) without a view whose filename=
/// is the savename= of an entry of `file` (the names without folders)
/// made that entry under its own name, with its own 3-D items and, where
/// it gives them, its own colours.
std::vector<ListedEntry> raise_three_d_entries(
    std::vector<ListedEntry> entries, const std::vector<ListedEntry>& file);

#endif  // VINTAREX_FRACTINT_THREE_D_SOURCE_H_
