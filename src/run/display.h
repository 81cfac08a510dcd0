// Shows the written include file at the end of a run.
#ifndef VINTAREX_RUN_DISPLAY_H_
#define VINTAREX_RUN_DISPLAY_H_

#include <cstdio>
#include <string>

/// On a terminal, pages `path` with $PAGER (else `more`), started without a
/// shell; otherwise, or when the pager cannot be started, copies the file's
/// bytes to `out`.
void type_include_file(const std::string& path, std::FILE* out);

#endif  // VINTAREX_RUN_DISPLAY_H_
