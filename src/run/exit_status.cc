/*
 * Gives the command's exit status for the failure that stopped a run; a value outside the listed
 * cases ends as 1.
 */
#include "run/exit_status.h"

int exit_status(Failure failure) {
  switch (failure) {
    case Failure::kInputMissing:
      return 1;
    case Failure::kNoEdgeDirection:
      return 2;
    case Failure::kBadColors:
      return 3;
    case Failure::kOutputFailed:
      return 4;
    case Failure::kUnusableValue:
      return 5;
    case Failure::kNoLeftEdge:
      return 10;
    case Failure::kBadFormula:
      return 7;
  }
  return 1;
}
