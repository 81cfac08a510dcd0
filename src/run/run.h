// The run sequence: the one place that fixes the order of the work.
#ifndef VINTAREX_RUN_RUN_H_
#define VINTAREX_RUN_RUN_H_

#include "run/record.h"

/// Exit statuses of a run.
enum ExitStatus : int {
  kExitOk = 0,
  kExitInputMissing = 1,     // parameter file, entry or palette file
  kExitNoEdgeDirection = 2,  // bottom edge of length 0, or no corners
  kExitBadColorCharacter = 3,
  kExitOutputFailed = 4,
  kExitUnusableValue = 5,  // a setting refused, or a number not finite
  kExitNoLeftEdge = 10,
};

/// Takes the view, palette and placement out of the entry text in
/// `r.entry.parameter_text`; returns the exit status of the first stage that
/// cannot go on, or 0.
int convert_parameter_text(Record& r);

/// Runs the conversion on a record that holds the command-line arguments and
/// the start time; returns the exit status.
int run(Record& r);

#endif  // VINTAREX_RUN_RUN_H_
