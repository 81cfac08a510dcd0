// Entries written in tests as the text of their items.
#ifndef VINTAREX_TESTING_ENTRY_OF_H_
#define VINTAREX_TESTING_ENTRY_OF_H_

#include <string>

#include "fractint/entry.h"

/// The entry `name` whose body is `items`, read as a parameter file's entry
/// is; named as the settings name an entry unless they say otherwise.
inline fractint::Entry entry_of(const std::string& items,
                                const std::string& name = "vtx01") {
  return fractint::read_entry_items(name, items);
}

#endif  // VINTAREX_TESTING_ENTRY_OF_H_
