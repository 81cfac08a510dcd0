// What a run takes from its environment, read once by main and passed down
// as a value.
#ifndef VINTAREX_RUN_RUN_ENVIRONMENT_H_
#define VINTAREX_RUN_RUN_ENVIRONMENT_H_

#include <string>

/// The environment a run sees.
struct RunEnvironment {
  std::string start_time;  // the date the include files carry
  std::string fractdir;    // FRACTDIR, Fractint's own folder; empty: unset
};

#endif  // VINTAREX_RUN_RUN_ENVIRONMENT_H_
