/*
 * Collects writes in a POSIX memory stream, which brings buffer_ and size_ up to date at each
 * flush or close.
 */
#include "captured_output.h"

#include <cstdlib>

CapturedOutput::CapturedOutput() : file_(open_memstream(&buffer_, &size_)) {}

CapturedOutput::~CapturedOutput() {
  // Closing flushes and may still move the buffer, so it has to come before the free.
  std::fclose(file_);
  std::free(buffer_);
}

std::string CapturedOutput::text() {
  std::fflush(file_);
  return std::string(buffer_, size_);
}
