/*
 * Turns an entry's floating-point numbers into bounded ints, cutting fractions off toward zero.
 */
#include "drawing/entry_numbers.h"

int whole(double value) {
  // Written negated so that NaN enters here too and gives 0; the cast below would be undefined for
  // it.
  if (!(value <= 1000000)) return value > 0 ? 1000000 : 0;
  if (value < -1000000) return -1000000;
  return static_cast<int>(value);
}

int whole(const fractint::Field& field) {
  return field ? whole(*field) : 0;
}
