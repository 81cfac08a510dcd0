#include "formula/formula_file.h"

#include <cctype>

namespace {

std::string lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Reads a formula file's top level: names with their bodies, skipping
// comments and lines that open no entry.
class Scanner {
 public:
  explicit Scanner(const std::string& text) : text_(text) {}

  // The next entry, named or not; nothing at the end of the text.
  std::optional<FormulaText> next() {
    for (;;) {
      skip_blanks_and_comments();
      if (pos_ >= text_.size()) return std::nullopt;
      std::optional<FormulaText> entry = entry_on_line();
      if (entry) return entry;
    }
  }

 private:
  void advance() {
    if (text_[pos_] == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    ++pos_;
  }

  bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

  static bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

  void skip_to_line_end() {
    while (pos_ < text_.size() && text_[pos_] != '\n') advance();
  }

  void skip_blanks_and_comments() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (blank(c) || c == '\n') {
        advance();
      } else if (c == ';') {
        skip_to_line_end();
      } else {
        return;
      }
    }
  }

  void skip_blanks() {
    while (pos_ < text_.size() && blank(text_[pos_])) advance();
  }

  // The entry whose name starts here, when a '{' follows on its line;
  // otherwise the line is passed over.
  std::optional<FormulaText> entry_on_line() {
    FormulaText entry;
    while (pos_ < text_.size() && !blank(text_[pos_]) && text_[pos_] != '\n' &&
           text_[pos_] != '(' && text_[pos_] != '{' && text_[pos_] != ';') {
      entry.name.push_back(text_[pos_]);
      advance();
    }
    skip_blanks();
    if (at('(')) {
      advance();
      while (pos_ < text_.size() && text_[pos_] != ')' && text_[pos_] != '\n') {
        if (!blank(text_[pos_])) entry.symmetry.push_back(text_[pos_]);
        advance();
      }
    }
    // Anything else before the '{' on the name's line is passed over.
    while (pos_ < text_.size() && text_[pos_] != '{' && text_[pos_] != '\n' &&
           text_[pos_] != ';') {
      advance();
    }
    if (!at('{')) {
      skip_to_line_end();
      return std::nullopt;
    }
    advance();
    entry.start = Position{line_, column_};
    read_body(entry);
    return entry;
  }

  // The body up to the first '}', even one in a comment: formula files
  // close comment blocks that way ("{ ; try p1=0 ... }").
  void read_body(FormulaText& entry) {
    size_t begin = pos_;
    while (pos_ < text_.size() && text_[pos_] != '}') advance();
    entry.body = text_.substr(begin, pos_ - begin);
    entry.closed = at('}');
    if (entry.closed) advance();
  }

  const std::string& text_;
  size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
};

bool is_formula(const FormulaText& entry) {
  return !entry.name.empty() && lower(entry.name) != "comment";
}

}  // namespace

std::optional<FormulaText> find_formula(const std::string& text,
                                        const std::string& name) {
  const std::string wanted = lower(name);
  Scanner scanner(text);
  while (std::optional<FormulaText> entry = scanner.next()) {
    if (is_formula(*entry) && lower(entry->name) == wanted) return entry;
  }
  return std::nullopt;
}

std::vector<std::string> formula_names(const std::string& text) {
  std::vector<std::string> names;
  Scanner scanner(text);
  while (std::optional<FormulaText> entry = scanner.next()) {
    if (is_formula(*entry)) names.push_back(entry->name);
  }
  return names;
}
