// Errors as values: why a run cannot go on, and what the user is told.
#ifndef VINTAREX_BASE_ERROR_H_
#define VINTAREX_BASE_ERROR_H_

#include <string>

#include "base/result.h"

/// Why a run cannot go on. Each kind has an exit status of its own.
enum class Failure {
  kInputMissing,     // a parameter file, entry or palette file cannot be read
  kNoEdgeDirection,  // the view has no corners, or a bottom edge of length 0
  kBadColors,        // the encoded colours cannot be decoded
  kOutputFailed,     // an output file cannot be written
  kUnusableValue,    // a setting refused, or a number to write not finite
  kNoLeftEdge,       // the view's left edge has length 0
  kBadFormula,       // an entry's formula cannot be found, read or written out
};

/// A failure and the message that reports it, as it is printed; the message
/// may be empty. The detail tells more, in lines printed after the message
/// (where a file was looked for, what the system said): a report of one line
/// per view leaves it out.
struct Error {
  Failure failure;
  std::string message;
  std::string detail = "";
};

/// A value, or the error that kept a stage from producing it.
template <typename T>
using Result = Expected<T, Error>;

#endif  // VINTAREX_BASE_ERROR_H_
