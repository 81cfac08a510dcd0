// The banner printed at the start of a run.
#ifndef VINTAREX_RUN_BANNER_H_
#define VINTAREX_RUN_BANNER_H_

#include <string>

/// The program's name, version and credit in a double-line box.
std::string banner_text();

#endif  // VINTAREX_RUN_BANNER_H_
