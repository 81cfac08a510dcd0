// vintarex: converts a Fractint view and its palette into a POV-Ray include
// file declaring a pigment on the mandel pattern.
#include <cstdlib>

#include "run/record.h"
#include "run/run.h"
#include "run/start_time.h"

int main(int argc, char** argv) {
  Record r;
  r.date_time_string = start_time_text(std::getenv("SOURCE_DATE_EPOCH"));
  r.commandlineparms.assign(argv, argv + argc);
  return run(r);
}
