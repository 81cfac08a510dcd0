// The exit statuses of the command.
#ifndef VINTAREX_RUN_EXIT_STATUS_H_
#define VINTAREX_RUN_EXIT_STATUS_H_

#include "base/error.h"

/// The status of a run that reached its end.
constexpr int kExitOk = 0;

/// The status of a run that `failure` stopped.
int exit_status(Failure failure);

#endif  // VINTAREX_RUN_EXIT_STATUS_H_
