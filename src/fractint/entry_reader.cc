#include "fractint/entry_reader.h"

#include <optional>

#include "settings/text_file.h"

namespace {

// The text of a line up to its first space, '/', '\' or ';'; a line without
// any of them keeps its line feed and so never equals a name.
std::string first_word(const std::string& line) {
  size_t cut = line.find_first_of(" /\\;");
  return cut == std::string::npos ? line : line.substr(0, cut);
}

// Reads the body from `pos` up to and including the first stored '}'.
EntryResult copy_body(const std::string& text, size_t pos, std::string* body) {
  body->clear();
  while (pos < text.size()) {
    char c = text[pos++];
    if (c == ';') {
      size_t end = text.find('\n', pos);
      if (end == std::string::npos) return kEntryNotFound;
      pos = end;  // the line feed is stored by the next round
      continue;
    }
    if (c == '\\') {
      // Drop the backslash, then any line feed and blanks after it; the
      // first character that survives is stored as it is.
      for (;;) {
        if (pos >= text.size()) return kEntryNotFound;
        c = text[pos++];
        if (c == '\n') {
          if (pos >= text.size()) return kEntryNotFound;
          c = text[pos++];
        }
        if (c != ' ') break;
      }
    }
    body->push_back(c);
    if (c == '}') break;
  }
  return kEntryFound;
}

}  // namespace

EntryResult extract_entry(const std::string& text, const std::string& name,
                          std::string* body) {
  size_t pos = 0;
  for (;;) {
    size_t end = text.find('\n', pos);
    // A last line without a line feed is the read that meets the end of the
    // file: it is not compared.
    if (end == std::string::npos) return kEntryNotFound;
    std::string line = text.substr(pos, end + 1 - pos);
    pos = end + 1;
    if (first_word(line) == name) return copy_body(text, pos, body);
  }
}

int get_parameter(const Settings& settings, Entry& entry, std::FILE* out) {
  std::optional<std::string> text = read_dos_text(settings.parameter_file);
  if (!text) {
    std::fprintf(out, "\n\nThere was an error in opening %s\n\n",
                 settings.parameter_file.c_str());
    return kEntryFileNotOpened;
  }
  EntryResult result =
      extract_entry(*text, settings.parameter_name, &entry.parameter_text);
  if (result != kEntryFound) {
    std::fprintf(out, "\n\nThe parameter %s was not found in the file %s\n\n",
                 settings.parameter_name.c_str(),
                 settings.parameter_file.c_str());
  }
  return result;
}
