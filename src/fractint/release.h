// The Fractint release an entry was saved for, which decides some of its
// colouring rules.
#ifndef VINTAREX_FRACTINT_RELEASE_H_
#define VINTAREX_FRACTINT_RELEASE_H_

#include <cstdint>
#include <string>

#include "base/error.h"
#include "fractint/entry.h"

/// The release of an entry without `reset`: 20.04, the last release of
/// Fractint itself and the newest an entry of the corpus names.
constexpr int32_t kCurrentRelease = 2004;

/// The release of an entry saved by a plain `reset` (or `reset=0`): 17.30.
constexpr int32_t kPlainResetRelease = 1730;

/// The last release whose logmap= uses the legacy table.
constexpr int32_t kLastLegacyLogmapRelease = 1920;

/// The first release whose logmap formula starts its linear part at index
/// 2 when low counts share index 1.
constexpr int32_t kFirstUnshiftedLogRelease = 2002;

/// The release an entry was saved for, as 100 times the version (1940 is
/// 19.40): `reset=N` gives N, a plain `reset` or `reset=0` 1730, no reset
/// the current release. A value that is no whole number from 0 up is an
/// error.
Result<int32_t> read_release(const fractint::Reset& reset);

#endif  // VINTAREX_FRACTINT_RELEASE_H_
