// The command: reads the settings, converts the view, writes the files and
// shows the result.
#ifndef VINTAREX_RUN_RUN_H_
#define VINTAREX_RUN_RUN_H_

#include <cstdio>
#include <string>

#include "settings/settings_reader.h"

/// Runs the command with `args` (the program's name first), dating the
/// include file `start_time`; warnings go to `err` and everything else it
/// prints to `out`. Returns the exit status.
int run(const Arguments& args, const std::string& start_time, std::FILE* out,
        std::FILE* err);

#endif  // VINTAREX_RUN_RUN_H_
