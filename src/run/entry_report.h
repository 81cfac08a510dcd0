// What a run over entries of a parameter file tells as it goes: a line for
// each entry, the summary and the files written last, in the way the run
// tells them (see Telling).
#ifndef VINTAREX_RUN_ENTRY_REPORT_H_
#define VINTAREX_RUN_ENTRY_REPORT_H_

#include <cstddef>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/messages.h"
#include "output/include_file.h"
#include "run/naming_plan.h"
#include "run/whole_file.h"
#include "settings/settings.h"

/// How a run over many entries tells what it does.
enum class Telling {
  kClassic,  // --all: a line per entry as it goes, then a summary, all on
             // `out`
  kFiles,    // a line per file written on `out`; failures on `err`
  kQuiet,    // failures on `err`, nothing on `out`
};

/// Texts to print: on standard output, and on standard error.
struct Told {
  std::string out;
  std::string err;
};

/// The widths of the classic lines' name and file columns.
struct Columns {
  size_t name = 0;
  size_t file = 1;
};

/// The columns that fit every entry of `plans`.
Columns columns_of(const std::vector<PlannedEntry>& plans);

/// What the run has converted so far.
struct Counts {
  int views = 0;
  int converted = 0;
  int warned = 0;  // converted with warnings
  int failed = 0;
  int skipped = 0;  // definitions passed over
};

/// The opening of the run over the parameter file at `path`.
Told opening(Telling telling, const std::string& path);

/// An entry that defines something for views, passed over.
Told passed_over(Telling telling, const Columns& columns,
                 const PlannedEntry& p);

/// The messages of a conversion, which cc=y shows out of the classic run.
Told conversion_messages(Telling telling, const Settings& settings,
                         const Messages& messages);

/// An entry converted into `file`, with the warnings of `outcome`.
Told converted(Telling telling, const Columns& columns, const PlannedEntry& p,
               const IncludeFile& file, const Outcome& outcome);

/// An entry that did not convert, for the reason `outcome` gives.
Told not_converted(Telling telling, const Columns& columns,
                   const PlannedEntry& p, const Outcome& outcome,
                   const Error& error);

/// The summary after the last entry, and when none converted, that no
/// contact sheet is written.
Told summary(Telling telling, const Counts& counts);

/// vintarex.inc (with `wt`), which re-declares `last`, and the contact sheet
/// at `sheet` that shows `shown` pigments (when `whole_file`).
Told last_files(Telling telling, const Settings& settings,
                const std::string& sheet, const std::string& last, int shown,
                bool whole_file);

/// The error that stops the run.
Told stopped(Telling telling, const Error& error);

#endif  // VINTAREX_RUN_ENTRY_REPORT_H_
