// What a stage tells the user as it goes, each in the long form a run that
// shows its progress prints and the few words a report of one line per
// view gives.
#ifndef VINTAREX_BASE_DIAGNOSTICS_H_
#define VINTAREX_BASE_DIAGNOSTICS_H_

#include <string>
#include <utility>
#include <vector>

#include "base/messages.h"

/// One thing told: its text as printed (line feeds and all; empty when it
/// has none), and in brief (empty when a report of one line per view
/// leaves it out).
struct Diagnostic {
  std::string text;
  std::string brief;
  // The texture shows otherwise than Fractint: the view is not exact.
  bool differs = false;
};

/// Everything a stage tells, in the order it arose.
using Diagnostics = std::vector<Diagnostic>;

/// Tells `text`, which has no brief form.
inline void tell(Diagnostics& told, std::string text) {
  told.push_back({std::move(text), "", false});
}

/// Tells each of `texts`.
inline void tell_all(Diagnostics& told, const Messages& texts) {
  for (const std::string& text : texts) tell(told, text);
}

/// Warns of what does not make the texture differ from Fractint's picture.
inline void warn(Diagnostics& told, std::string brief, std::string text) {
  told.push_back({std::move(text), std::move(brief), false});
}

/// Warns of what the texture shows otherwise than Fractint.
inline void differs(Diagnostics& told, std::string brief,
                    std::string text = "") {
  told.push_back({std::move(text), std::move(brief), true});
}

/// The texts, in order, as a run that shows its progress prints them.
inline Messages texts_of(const Diagnostics& told) {
  Messages texts;
  for (const Diagnostic& d : told) {
    if (!d.text.empty()) texts.push_back(d.text);
  }
  return texts;
}

/// The brief forms, in order.
inline Messages briefs_of(const Diagnostics& told) {
  Messages briefs;
  for (const Diagnostic& d : told) {
    if (!d.brief.empty()) briefs.push_back(d.brief);
  }
  return briefs;
}

/// Whether any says the texture shows otherwise than Fractint.
inline bool any_differs(const Diagnostics& told) {
  for (const Diagnostic& d : told) {
    if (d.differs) return true;
  }
  return false;
}

#endif  // VINTAREX_BASE_DIAGNOSTICS_H_
