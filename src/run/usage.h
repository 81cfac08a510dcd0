// The command's own help and version texts.
#ifndef VINTAREX_RUN_USAGE_H_
#define VINTAREX_RUN_USAGE_H_

#include <cstdio>
#include <string>

#include "settings/settings_reader.h"

/// The version of the program and of its include files.
constexpr const char* kVersion = "0.5";

/// True when an argument asks for help (--help, -h, /?).
bool asks_for_help(const Arguments& args);

/// True when an argument asks for the version (--version).
bool asks_for_version(const Arguments& args);

/// Prints what the command does, the item syntax, every setting with its
/// key and default, and the exit statuses.
void print_usage(std::FILE* out);

/// Prints the program's name and version.
void print_version(std::FILE* out);

#endif  // VINTAREX_RUN_USAGE_H_
