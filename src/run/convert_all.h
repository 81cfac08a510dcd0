// Runs that convert many entries of a parameter file at once: --all, which
// converts every entry and writes a contact sheet that shows them all, and
// the entries a FILE.par command line names.
#ifndef VINTAREX_RUN_CONVERT_ALL_H_
#define VINTAREX_RUN_CONVERT_ALL_H_

#include <cstdio>
#include <string>
#include <vector>

#include "fractint/entry_reader.h"
#include "run/entry_report.h"
#include "settings/output_names.h"
#include "settings/settings.h"

/// What a run over entries of a parameter file converts, and where to.
struct EntryRun {
  std::vector<ListedEntry> entries;  // those to convert, in order
  bool whole_file = true;    // every entry: definitions passed over, a sheet
  bool to_output = false;    // the include texts alone on `out`; no file
  bool make_folder = false;  // pp is made when missing
  IncludeNaming naming = IncludeNaming::kEightCharacters;
  Telling telling = Telling::kClassic;
  // The threads entries are converted and drawn on; and the terminal that
  // shows how long drawings go (none: nothing is shown).
  int threads = 1;
  std::FILE* progress = nullptr;
};

/// Converts the entries of `run`, read from the parameter file at `path`,
/// each into an include file of its own in `pp`, dated `start_time`, then
/// writes vintarex.inc (with `wt`), which re-declares the last one, and for
/// a whole file the contact sheet. Tells how each entry went as `run` asks.
/// Returns the exit status: 0 when every view converted; a single entry's
/// own status; else 6 when some did not.
int run_entries(const Settings& settings, const std::string& path,
                const EntryRun& run, const std::string& start_time,
                std::FILE* out, std::FILE* err);

/// --all: converts every view of the parameter file `settings` name, as
/// run_entries() does for a whole file, telling `telling`; a file that
/// cannot be read, or holds no view, is reported on `out` (`err` unless
/// classic).
int run_all(const Settings& settings, const std::string& start_time,
            Telling telling, bool make_folder, std::FILE* out, std::FILE* err,
            int threads = 1, std::FILE* progress = nullptr);

#endif  // VINTAREX_RUN_CONVERT_ALL_H_
