// Entries written in tests as the text of their items.
#ifndef VINTAREX_TESTING_ENTRY_OF_H_
#define VINTAREX_TESTING_ENTRY_OF_H_

#include <string>

#include "fractint/entry.h"

/// The entry whose body is `items`, read as a parameter file's entry is.
inline fractint::Entry entry_of(const std::string& items) {
  return fractint::read_entry_items("test", items);
}

#endif  // VINTAREX_TESTING_ENTRY_OF_H_
