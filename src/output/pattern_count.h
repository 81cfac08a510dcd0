// How POV-Ray's mandel and julia patterns count the steps of a point.
#ifndef VINTAREX_OUTPUT_PATTERN_COUNT_H_
#define VINTAREX_OUTPUT_PATTERN_COUNT_H_

#include <cstdint>

/// How POV-Ray's pattern counts a point that Fractint counts n.
struct PatternCount {
  int32_t iterations = 1;  // the pattern's own limit
  int offset = 1;          // n = the pattern's count + offset
};

#endif  // VINTAREX_OUTPUT_PATTERN_COUNT_H_
