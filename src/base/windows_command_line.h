// A Windows command line: the one string a program started on Windows is
// given, which its C runtime splits into its arguments again.
#ifndef VINTAREX_BASE_WINDOWS_COMMAND_LINE_H_
#define VINTAREX_BASE_WINDOWS_COMMAND_LINE_H_

#include <string>
#include <vector>

/// `word` as one argument of a Windows command line, split again by the
/// rules of Microsoft's C runtime: as it is when it holds no blank, tab or
/// quote and is not empty; else quoted, with a backslash before each quote
/// of its own and the backslashes before a quote doubled.
std::string windows_argument(const std::string& word);

/// The command line of `words`, each a windows_argument(), joined with
/// blanks.
std::string windows_command_line(const std::vector<std::string>& words);

#endif  // VINTAREX_BASE_WINDOWS_COMMAND_LINE_H_
