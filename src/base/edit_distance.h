// How far apart two words are, for suggesting what a user meant.
#ifndef VINTAREX_BASE_EDIT_DISTANCE_H_
#define VINTAREX_BASE_EDIT_DISTANCE_H_

#include <string>

/// The fewest letters to insert, delete or replace, or pairs of neighbours
/// to swap, to make `a` into `b`.
size_t edit_distance(const std::string& a, const std::string& b);

#endif  // VINTAREX_BASE_EDIT_DISTANCE_H_
