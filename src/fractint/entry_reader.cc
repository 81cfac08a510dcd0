#include "fractint/entry_reader.h"

#include "fractint/entry_names.h"

namespace {

// Where a line's first word ends: at its first space, tab, '{', '/', '\' or
// ';'. A line without any of them has no first word that can equal a name.
// Entries written by hand often glue the '{' to the name or put a tab
// before it.
size_t first_word_end(const std::string& line) {
  return line.find_first_of(" \t{/\\;");
}

// A line's first word, from `begin` up to `end` (npos: the line has none
// that can equal a name). Fractint also reads an entry's name after blanks
// where a '{' follows it; an indented line without one, inside an entry's
// body, is no name.
struct FirstWord {
  size_t begin = 0;
  size_t end = std::string::npos;

  std::string text(const std::string& line) const {
    return end == std::string::npos ? "" : line.substr(begin, end - begin);
  }
};

FirstWord first_word(const std::string& line) {
  size_t cut = first_word_end(line);
  if (cut == 0 && (line[0] == ' ' || line[0] == '\t')) {
    size_t begin = line.find_first_not_of(" \t");
    size_t end = begin == std::string::npos
                     ? std::string::npos
                     : first_word_end(line.substr(begin));
    if (end != std::string::npos && end > 0 &&
        line.find('{', begin + end) != std::string::npos) {
      return {begin, begin + end};
    }
  }
  return {0, cut};
}

// Reads the body from `pos` up to and including the first stored '}';
// nothing when the text ends inside a comment or a line join.
std::optional<std::string> copy_body(const std::string& text, size_t pos) {
  std::string body;
  while (pos < text.size()) {
    char c = text[pos++];
    if (c == ';') {
      size_t end = text.find('\n', pos);
      if (end == std::string::npos) return std::nullopt;
      pos = end;  // the line feed is stored by the next round
      continue;
    }
    if (c == '\\') {
      // Drop the backslash, then any line feed and blanks after it; the
      // first character that survives is stored as it is.
      for (;;) {
        if (pos >= text.size()) return std::nullopt;
        c = text[pos++];
        if (c == '\n') {
          if (pos >= text.size()) return std::nullopt;
          c = text[pos++];
        }
        if (c != ' ') break;
      }
    }
    body.push_back(c);
    if (c == '}') break;
  }
  return body;
}

// Calls `visit(line, next)` for each line that ends in a line feed, with
// the line feed and the position after it; stops when `visit` returns true. A
// last line without a line feed is the read that meets the end of the file: it
// is not visited.
template <typename Visit>
void for_each_line(const std::string& text, Visit visit) {
  size_t pos = 0;
  for (;;) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) return;
    std::string line = text.substr(pos, end + 1 - pos);
    pos = end + 1;
    if (visit(line, pos)) return;
  }
}

// The name of the entry that `line` opens: its first word, when a '{'
// follows it; nothing for any other line.
std::optional<std::string> opened_entry(const std::string& line) {
  FirstWord word = first_word(line);
  if (word.end == word.begin || word.end == std::string::npos ||
      line.find('{', word.end) == std::string::npos) {
    return std::nullopt;
  }
  return word.text(line);
}

}  // namespace

std::optional<std::string> extract_entry(const std::string& text,
                                         const std::string& name) {
  std::optional<std::string> body;
  for_each_line(text, [&](const std::string& line, size_t next) {
    FirstWord word = first_word(line);
    if (word.end == std::string::npos || word.end - word.begin != name.size() ||
        line.compare(word.begin, name.size(), name) != 0) {
      return false;
    }
    body = copy_body(text, next);
    return true;
  });
  return body;
}

Error unopened_parameter_file(const std::string& path, const Unreadable& why) {
  return Error{Failure::kInputMissing,
               "\n\nThere was an error in opening " + path + "\n\n",
               path + ": " + why.reason + "\n"};
}

Result<FoundEntry> read_entry(const std::string& path, const std::string& name,
                              const ReasonedReader& read_file) {
  ReadText read = read_file(path);
  if (!read.ok()) return unopened_parameter_file(path, read.error());
  const std::string& text = read.value();
  std::optional<std::string> body = extract_entry(text, name);
  if (body) return FoundEntry{name, fractint::read_entry_items(name, *body)};
  std::vector<std::string> first_words;
  for_each_line(text, [&](const std::string& line, size_t) {
    first_words.push_back(first_word(line).text(line));
    return false;
  });
  if (std::optional<size_t> k = find_entry_name(first_words, name)) {
    const std::string& found = first_words[*k];
    body = extract_entry(text, found);
    if (body)
      return FoundEntry{found, fractint::read_entry_items(found, *body)};
  }
  return Error{Failure::kInputMissing,
               "\n\nThe parameter " + name + " was not found in the file " +
                   path + "\n\n",
               entry_not_found_text(list_entries(text), name, path)};
}

std::vector<std::string> list_entries(const std::string& text) {
  std::vector<std::string> names;
  for_each_line(text, [&](const std::string& line, size_t) {
    if (std::optional<std::string> name = opened_entry(line)) {
      names.push_back(*name);
    }
    return false;
  });
  return names;
}

std::vector<ListedEntry> read_entries(const std::string& text) {
  std::vector<ListedEntry> entries;
  for_each_line(text, [&](const std::string& line, size_t next) {
    if (std::optional<std::string> name = opened_entry(line)) {
      std::optional<std::string> body = copy_body(text, next);
      std::optional<fractint::Entry> entry;
      if (body) entry = fractint::read_entry_items(*name, *body);
      entries.push_back(ListedEntry{*name, std::move(entry)});
    }
    return false;
  });
  return entries;
}

std::string definition_of(const std::string& name) {
  std::string kind = name.substr(0, name.find(':') + 1);
  for (char& c : kind) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (kind == "frm:") return "a formula";
  if (kind == "ifs:") return "an IFS";
  if (kind == "lsys:") return "an L-system";
  return "";
}
