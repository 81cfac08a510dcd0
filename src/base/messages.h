// What a run tells the user as it goes.
#ifndef VINTAREX_BASE_MESSAGES_H_
#define VINTAREX_BASE_MESSAGES_H_

#include <string>
#include <vector>

/// Texts for the user in the order they arose, each exactly as printed.
using Messages = std::vector<std::string>;

#endif  // VINTAREX_BASE_MESSAGES_H_
