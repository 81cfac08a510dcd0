// The command: reads the command line and the settings, converts the view or
// the entries it names, writes the files and shows the result.
#ifndef VINTAREX_RUN_RUN_H_
#define VINTAREX_RUN_RUN_H_

#include <cstdio>
#include <string>

#include "run/run_environment.h"
#include "settings/command_line.h"

/// Runs the command with `args` (the program's name first) in
/// `environment`; warnings go to `err`, and everything else it prints to
/// `out` in the key=value form, and to `err` when it is an error in the
/// FILE.par form. Returns the exit status.
int run(const Arguments& args, const RunEnvironment& environment,
        std::FILE* out, std::FILE* err);

#endif  // VINTAREX_RUN_RUN_H_
