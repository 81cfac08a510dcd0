// vintarex: converts a Fractint view and its palette into a POV-Ray include
// file declaring a pigment on the mandel pattern.
#include <cstdio>
#include <cstdlib>

#include "run/run.h"
#include "run/start_time.h"

int main(int argc, char** argv) {
  return run(Arguments(argv, argv + argc),
             start_time_text(std::getenv("SOURCE_DATE_EPOCH")), stdout, stderr);
}
