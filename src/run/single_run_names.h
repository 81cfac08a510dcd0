// The names a single run writes under, kept apart from vintarex.inc.
#ifndef VINTAREX_RUN_SINGLE_RUN_NAMES_H_
#define VINTAREX_RUN_SINGLE_RUN_NAMES_H_

#include "base/messages.h"
#include "settings/output_names.h"
#include "settings/settings.h"

/// The names derive_output_names() gives, but an include file that would be
/// the vintarex.inc that `wt` writes beside it (in any letter case, as
/// --all takes file names) is named with _2 before its extension, as --all
/// names it, and a line in `messages` says so.
OutputNames single_run_names(const Settings& settings, Messages& messages);

#endif  // VINTAREX_RUN_SINGLE_RUN_NAMES_H_
