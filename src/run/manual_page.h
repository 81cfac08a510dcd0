// The manual page, with its settings and options taken from the tables the
// command itself reads and helps from.
#ifndef VINTAREX_RUN_MANUAL_PAGE_H_
#define VINTAREX_RUN_MANUAL_PAGE_H_

#include <string>

/// The roff page `page_template` with each line "@SETTINGS@" replaced by a
/// tagged paragraph per row of the key table (key=default, then meaning, as
/// --help gives them), each line "@OPTIONS@" by one per command option, and
/// each "@VERSION@" by the version.
std::string manual_page(const std::string& page_template);

/// `text` safe on a roff text line: backslashes escaped, and a '.' or '\''
/// that would start a request disarmed.
std::string roff_text(const std::string& text);

/// `text` as a user types it, safe on a roff text line: also each '-' a
/// minus sign, so that what is copied from the page works as typed.
std::string roff_literal(const std::string& text);

#endif  // VINTAREX_RUN_MANUAL_PAGE_H_
