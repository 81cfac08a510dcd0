// The names and pieces that the functions of an orbit written out share:
// the parameters every count's function takes, and the array elements the
// loops at parse time declare.
#ifndef VINTAREX_OUTPUT_WRITTEN_NAMES_H_
#define VINTAREX_OUTPUT_WRITTEN_NAMES_H_

#include <string>
#include <vector>

#include "output/escape_functions.h"

namespace written {

// Which value a unit gives: 0 the colour of an escape within it, or -1;
// 1 and up the values it hands on at its end.
inline const std::string kM = "vintarex_m";
inline const std::string kN = kCountParameter;
inline const std::string kE = "vintarex_e";
// The z, and the rest of the state, saved to compare with where an orbit
// stops at a z it comes back to: vintarex_z0, vintarex_z1, ...
inline const std::string kSaved = "vintarex_z";
// The counter of the loops that fill the arrays at parse time: a float
// identifier, which no parameter may be named after.
inline const std::string kK = "vintarex_loop";

/// The declaration of an array element filled in a loop.
std::string element(const std::string& element, const std::string& parameters,
                    const std::string& body);

/// The items separated by commas.
std::string joined(const std::vector<std::string>& items);

}  // namespace written

#endif  // VINTAREX_OUTPUT_WRITTEN_NAMES_H_
