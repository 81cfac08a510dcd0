// Comparison of a whole output with its checked-in expected file.
#ifndef VINTAREX_TESTING_GOLDEN_H_
#define VINTAREX_TESTING_GOLDEN_H_

#include <string>

/// Expects `actual` to be the content of src/run/testdata/`name`;
/// VINTAREX_UPDATE_GOLDEN=1 rewrites the file instead, for review before it
/// is committed.
void expect_golden(const std::string& actual, const std::string& name);

#endif  // VINTAREX_TESTING_GOLDEN_H_
