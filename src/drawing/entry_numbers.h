// The counts the drawings read from an entry's numbers, kept within what a
// drawing can take.
#ifndef VINTAREX_DRAWING_ENTRY_NUMBERS_H_
#define VINTAREX_DRAWING_ENTRY_NUMBERS_H_

#include "fractint/entry.h"

/// A count read from a number, within a million either way.
int whole(double value);

/// A field of an item of whole numbers: 0 where it is empty.
int whole(const fractint::Field& field);

#endif  // VINTAREX_DRAWING_ENTRY_NUMBERS_H_
