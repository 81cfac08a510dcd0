// Fractint's logmap=: the colour index of an escape count on a logarithmic
// scale, so that a large maxiter still spreads over the 255 colours.
#ifndef VINTAREX_FRACTINT_LOG_MAP_H_
#define VINTAREX_FRACTINT_LOG_MAP_H_

#include <cstdint>
#include <optional>
#include <vector>

/// The log map of one maxiter as a staircase. Below maxiter the index never
/// falls from a count to the next, so the counts where it rises (at most
/// 256, a count twice where it rises by two) describe it exactly, whatever
/// maxiter is.
struct LogMap {
  int32_t maxiter = 0;
  // rises[k] is the first count whose index is k + 1, for counts from 0
  // to maxiter - 1; the index of count n is the number of rises <= n.
  std::vector<int32_t> rises;
  // The index of count maxiter itself (inside=maxiter colours with it),
  // which need not continue the staircase, and of every value above it
  // that an inside mode gives.
  int32_t maxiter_index = 0;
  // The index of 0, which only an inside mode gives.
  int32_t zero_index = 0;
};

/// The formula of releases after 19.20.
struct LogFormula {
  int32_t lf = 0;  // counts up to lf + 1 get index 1
  // The scale of the logarithmic part; infinite when lf = maxiter - 1 (no
  // count below maxiter is above lf + 1).
  double mlf = 0;
  int32_t linear_end = 0;  // counts lf + 2 ... linear_end get n - lf + shift
  int32_t shift = 0;       // 1 for releases before 20.02 when lf > 0, else 0
};

/// The constants of the formula for logmap=`logmap` (1 and up) and an
/// entry of `release`. A count n above lf + 1 gets n - lf (plus the shift)
/// while (n - lf) / ln(n - lf) <= mlf, else floor(mlf * ln(n - lf)) + 1.
LogFormula log_formula(int32_t logmap, int32_t maxiter, int32_t release);

/// The index the formula gives count n (from 0 up to maxiter), as the
/// byte Fractint's table holds: 0 for an index of 256.
int32_t log_formula_index(const LogFormula& formula, int64_t count);

/// The formula as a staircase.
LogMap formula_log_map(int32_t logmap, int32_t maxiter, int32_t release);

/// The table of releases up to 19.20 (single precision arithmetic with
/// fixed-point log and exp, then smoothed so that it rises by at most one
/// index per count) as a staircase.
LogMap legacy_log_map(int32_t logmap, int32_t maxiter);

/// The old map of logmap=old (logmap=-1): the logarithmic part alone, from
/// count 1; for releases up to 19.20 the legacy table unsmoothed.
LogMap old_log_map(int32_t maxiter, int32_t release);

/// The square-root map of logmap=-L (L from 2): counts up to L get index
/// 1, those above rise by one a count while that is below
/// floor(m sqrt(n - L)) + 1, m = 254 / sqrt(maxiter - L), and follow it
/// from there; releases up to 19.20 fill the table as their logarithmic
/// one, from the square.
LogMap root_log_map(int32_t lf, int32_t maxiter, int32_t release);

/// The functions above take a maxiter below 2 for 2.

/// logmap=2: Fractint starts the map at the least count that escapes on
/// the border of its picture (the first and last rows and columns), as
/// logmap=N starts it at N; at none when that count is 1.
constexpr int32_t kBorderLogmap = 2;

/// The log map an entry's logmap= and release ask for; nothing without a
/// log map (logmap 0 or below) or when no count can escape (maxiter < 2).
/// logmap=2 is taken as a map from the count 2 on (see kBorderLogmap).
std::optional<LogMap> entry_log_map(int32_t logmap, int32_t release,
                                    int32_t maxiter);

/// The index of count n: zero_index for 0 and below, maxiter_index from
/// maxiter up.
int32_t log_map_index(const LogMap& map, int64_t count);

#endif  // VINTAREX_FRACTINT_LOG_MAP_H_
