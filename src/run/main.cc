// vintarex: converts a Fractint view and its palette into a POV-Ray include
// file declaring a pigment on the mandel pattern.
#include <cstdio>
#include <cstdlib>

#include "run/run.h"
#include "run/start_time.h"

int main(int argc, char** argv) {
  const char* fractdir = std::getenv("FRACTDIR");
  RunEnvironment environment{start_time_text(std::getenv("SOURCE_DATE_EPOCH")),
                             fractdir != nullptr ? fractdir : ""};
  return run(Arguments(argv, argv + argc), environment, stdout, stderr);
}
