/*
 * Compares a test's output with its stored file, or overwrites that file when the environment
 * variable is set to anything.
 */
#include "golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "sandbox.h"

void expect_golden(const std::string& actual, const std::string& name) {
  std::string path = "src/run/testdata/" + name;
  if (std::getenv("VINTAREX_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(source_path(path), std::ios::binary) << actual;
    return;
  }
  EXPECT_EQ(actual, read_source_file(path)) << name;
}
