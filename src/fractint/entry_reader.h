// Finds a named entry in a Fractint parameter file and collects its body,
// without comments and line joins.
#ifndef VINTAREX_FRACTINT_ENTRY_READER_H_
#define VINTAREX_FRACTINT_ENTRY_READER_H_

#include <cstdio>
#include <string>

#include "fractint/entry.h"
#include "settings/settings.h"

/// Result of reading an entry from text.
enum EntryResult : int {
  kEntryFound = 0,
  kEntryFileNotOpened = 1,
  kEntryNotFound = 2,  // also: the file ends inside a comment or a join
};

/// Extracts the entry `name` from parameter-file `text` into `body`.
EntryResult extract_entry(const std::string& text, const std::string& name,
                          std::string* body);

/// Reads `parameter_file`, extracts the entry `parameter_name` into
/// `parameter_text`, and prints the message of a failure to `out`.
int get_parameter(const Settings& settings, Entry& entry, std::FILE* out);

#endif  // VINTAREX_FRACTINT_ENTRY_READER_H_
