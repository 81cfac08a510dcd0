// A FILE* whose text a test can read back: stands in for standard output.
#ifndef VINTAREX_TESTING_CAPTURED_OUTPUT_H_
#define VINTAREX_TESTING_CAPTURED_OUTPUT_H_

#include <cstdio>
#include <string>

/// Collects everything written to file() in memory.
class CapturedOutput {
 public:
  CapturedOutput();
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  std::FILE* file() { return file_; }
  /// Everything written so far.
  std::string text();

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
  std::FILE* file_;
};

#endif  // VINTAREX_TESTING_CAPTURED_OUTPUT_H_
