// --list: a table of the entries of a parameter file and what converting
// each would give.
#ifndef VINTAREX_RUN_ENTRY_LIST_H_
#define VINTAREX_RUN_ENTRY_LIST_H_

#include <cstdio>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "fractint/entry_reader.h"
#include "settings/settings.h"

/// The table of parameter-file `text`, read from `path` under `settings`: a
/// header, then a row per entry with its name, fractal type, view item,
/// iteration limit, colours, what fc=y shows of it (exact, approximate, or
/// the Mandelbrot set), the status a single run of it ends with, and what
/// that run gives. Columns are aligned with blanks, and all but the
/// last are one word each. The entries are converted on `threads` threads.
std::string entry_table(const Settings& settings, const std::string& path,
                        const std::string& text, const FileReader& read_palette,
                        int threads = 1);

/// The table of `entries` of the parameter file at `path`, as
/// entry_table() gives it.
std::string entries_table(const Settings& settings, const std::string& path,
                          const std::vector<ListedEntry>& entries,
                          const FileReader& read_palette, int threads = 1);

/// Prints the table of the parameter file `settings` name to `out`, and a
/// file that cannot be read, or one without entries, to `err`. Returns the
/// exit status: 0 once the file is read.
int run_list(const Settings& settings, std::FILE* out, std::FILE* err);

#endif  // VINTAREX_RUN_ENTRY_LIST_H_
