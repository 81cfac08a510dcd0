// The exit statuses of the command.
#ifndef VINTAREX_RUN_EXIT_STATUS_H_
#define VINTAREX_RUN_EXIT_STATUS_H_

#include "base/error.h"

/// The status of a run that reached its end.
constexpr int kExitOk = 0;

/// The status of a run over a whole parameter file in which some views did
/// not convert; the others were written.
constexpr int kExitNotAllConverted = 6;

/// The status of a run that `failure` stopped.
int exit_status(Failure failure);

#endif  // VINTAREX_RUN_EXIT_STATUS_H_
