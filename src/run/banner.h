// The banner printed at the start of a run.
#ifndef VINTAREX_RUN_BANNER_H_
#define VINTAREX_RUN_BANNER_H_

#include <cstdio>

/// Prints the program's name and credit in a double-line box.
void print_about(std::FILE* out);

#endif  // VINTAREX_RUN_BANNER_H_
