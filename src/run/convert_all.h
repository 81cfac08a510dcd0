// --all: converts every entry of a parameter file in one run, and writes a
// contact sheet that shows them all.
#ifndef VINTAREX_RUN_CONVERT_ALL_H_
#define VINTAREX_RUN_CONVERT_ALL_H_

#include <cstdio>
#include <string>

#include "settings/settings.h"

/// Converts every view of the parameter file `settings` name into an include
/// file of its own in `pp`, dated `start_time`, then writes vintarex.inc
/// (with `wt`), which re-declares the last one, and the contact sheet. Tells
/// on `out` how each entry went, and sums up. Returns the exit status: 0
/// when every view converted.
int run_all(const Settings& settings, const std::string& start_time,
            std::FILE* out);

#endif  // VINTAREX_RUN_CONVERT_ALL_H_
