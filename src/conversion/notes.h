// What a conversion tells as it goes: its messages as a single run prints
// them, its warnings in brief, and whether, as far as it knows, the
// texture shows Fractint's picture.
#ifndef VINTAREX_CONVERSION_NOTES_H_
#define VINTAREX_CONVERSION_NOTES_H_

#include <string>

#include "base/messages.h"

/// Where a conversion's stages tell what they find.
struct Notes {
  Messages& messages;
  Messages& warnings;
  bool& exact;
};

/// Warns, in brief, of what the texture shows otherwise than Fractint.
inline void differs(Notes notes, const std::string& warning) {
  notes.warnings.push_back(warning);
  notes.exact = false;
}

#endif  // VINTAREX_CONVERSION_NOTES_H_
