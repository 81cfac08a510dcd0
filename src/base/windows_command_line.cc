/*
 * Quotes the words that need it and joins them with blanks; backslashes are counted, not copied,
 * until what follows them decides their number.
 */
#include "base/windows_command_line.h"

std::string windows_argument(const std::string& word) {
  if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) {
    return word;
  }
  std::string text = "\"";
  size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Two backslashes before a quote become five: four stand for the two, the fifth escapes the
    // quote.
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    text.push_back(c);
  }
  // Doubled before the closing quote, which they would escape otherwise.
  text.append(2 * backslashes, '\\');
  return text + "\"";
}

std::string windows_command_line(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    line += windows_argument(word);
  }
  return line;
}
