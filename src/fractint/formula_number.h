// Numbers written into the formula texts of the built-in types.
#ifndef VINTAREX_FRACTINT_FORMULA_NUMBER_H_
#define VINTAREX_FRACTINT_FORMULA_NUMBER_H_

#include <string>

/// A real number as the formula language reads it back exactly.
std::string formula_number(double value);

#endif  // VINTAREX_FRACTINT_FORMULA_NUMBER_H_
