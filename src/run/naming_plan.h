// The names of a run over entries of a parameter file: every view gets its
// include file's name and its identifiers in file order before any is
// converted, so that a view's names do not hang on whether the views before
// it convert.
#ifndef VINTAREX_RUN_NAMING_PLAN_H_
#define VINTAREX_RUN_NAMING_PLAN_H_

#include <string>
#include <vector>

#include "fractint/entry_reader.h"
#include "settings/output_names.h"
#include "settings/settings.h"
#include "settings/unique_names.h"

/// An entry of the run with the names it is converted under.
struct PlannedEntry {
  ListedEntry entry;
  std::string defines;  // not empty: no view (see definition_of())
  Settings settings;    // pn its name; cn the colour map's name if renamed
  OutputNames names;
  std::vector<Renaming> renamings;  // the names it wanted that were taken
};

/// `entries` with their names under `settings`, include files named as
/// `naming` says, vintarex.inc and the converter's own identifiers taken
/// before any. Over a whole file (`whole_file`) definitions are passed over
/// and get no names; named, each is tried as a view.
std::vector<PlannedEntry> plan_names(const Settings& settings,
                                     const std::vector<ListedEntry>& entries,
                                     bool whole_file, IncludeNaming naming);

#endif  // VINTAREX_RUN_NAMING_PLAN_H_
