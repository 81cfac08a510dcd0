/*
 * Turns the body of a formula into tokens in two passes. The first drops what does not count and
 * lowers the letters, tagging the characters it keeps with their place in the file; the second
 * groups them into numbers, names and symbols. Reading stops at the first error, which carries the
 * position where the offending token starts. A finished list ends with a kEnd token.
 */
#include "formula/lexer.h"

#include <cctype>
#include <clocale>
#include <cstdlib>

namespace {

// The longest name Fractint takes.
constexpr size_t kLongestName = 32;

// A character of the body that counts, with where it stands.
struct Char {
  char c;
  Position position;
};

// The characters that count: blanks, tabs and carriage returns dropped,
// comments cut at their line end, a '\' with the rest of its line and its
// line end dropped, letters in lower case.
std::vector<Char> prepared(const std::string& body, Position start) {
  // Dropping blanks joins what they separated: "a b" becomes the name "ab", and "< =" becomes
  // "<=". Positions still count the dropped characters, a tab as one column, so errors point into
  // the original text.
  std::vector<Char> chars;
  Position at = start;
  auto next_line = [&] {
    ++at.line;
    at.column = 1;
  };
  for (size_t k = 0; k < body.size(); ++k) {
    char c = body[k];
    if (c == '\n') {
      chars.push_back({'\n', at});
      next_line();
      continue;
    }
    if (c == ';' || c == '\\') {
      size_t end = body.find('\n', k);
      // With no line end left, the comment or the continued line runs to the end of the body, and
      // nothing more counts.
      if (end == std::string::npos) break;
      if (c == ';') {
        at.column += static_cast<int>(end - k);
        // Stops one short of the line end, so the loop's ++k lands on it and it is kept as a token
        // of its own. After a '\' the line end itself is skipped, which joins the two lines.
        k = end - 1;
      } else {
        k = end;
        next_line();
      }
      continue;
    }
    if (c != ' ' && c != '\t' && c != '\r') {
      chars.push_back(
          {static_cast<char>(std::tolower(static_cast<unsigned char>(c))), at});
    }
    ++at.column;
  }
  return chars;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || c == '_';
}

class Lexer {
 public:
  explicit Lexer(std::vector<Char> chars) : chars_(std::move(chars)) {}

  Checked<std::vector<Token>> run() {
    while (k_ < chars_.size()) {
      Checked<Token> token = next();
      if (!token.ok()) return token.error();
      tokens_.push_back(std::move(token.value()));
    }
    // The end token takes the place of the last character that counts, or a default position when
    // there is none.
    Position end = chars_.empty() ? Position{} : chars_.back().position;
    tokens_.push_back(Token{TokenKind::kEnd, end, "", 0});
    return tokens_;
  }

 private:
  char peek(size_t ahead = 0) const {
    // Past the end this gives '\0', which is no digit, letter or symbol, so the reading loops stop
    // without a bounds check of their own.
    return k_ + ahead < chars_.size() ? chars_[k_ + ahead].c : '\0';
  }

  Checked<Token> next() {
    const Char first = chars_[k_];
    if (is_digit(first.c) || (first.c == '.' && is_digit(peek(1)))) {
      return number();
    }
    if (is_letter(first.c)) return name();
    return symbol();
  }

  Checked<Token> number() {
    const Position position = chars_[k_].position;
    std::string text;
    while (is_digit(peek())) text.push_back(chars_[k_++].c);
    if (peek() == '.') {
      text.push_back(chars_[k_++].c);
      while (is_digit(peek())) text.push_back(chars_[k_++].c);
    }
    // An 'e' belongs to the number only when digits follow, with or without a sign: "1e-3" is one
    // number, but "2e" stops at "2" and is then refused for running into 'e'.
    if (peek() == 'e' &&
        (is_digit(peek(1)) ||
         ((peek(1) == '+' || peek(1) == '-') && is_digit(peek(2))))) {
      text.push_back(chars_[k_++].c);
      if (!is_digit(peek())) text.push_back(chars_[k_++].c);
      while (is_digit(peek())) text.push_back(chars_[k_++].c);
    }
    // Refuses "2z" and "1.2.3" instead of splitting them into two tokens.
    if (is_letter(peek()) || is_digit(peek()) || peek() == '.') {
      return SourceError{position, "the number " + text + " runs into '" +
                                       std::string(1, peek()) + "'"};
    }
    // The "C" locale's decimal point: numbers are written with '.'.
    double value = std::strtod(text.c_str(), nullptr);
    return Token{TokenKind::kNumber, position, text, value};
  }

  Checked<Token> name() {
    const Position position = chars_[k_].position;
    std::string text;
    // next() has made sure that the first character is a letter or '_', so digits can only come
    // later in the name.
    while (is_letter(peek()) || is_digit(peek()))
      text.push_back(chars_[k_++].c);
    if (peek() == '.') {
      return SourceError{position, "a name cannot hold a '.': " + text + "."};
    }
    if (text.size() > kLongestName) {
      return SourceError{position,
                         "the name " + text + " is longer than 32 characters"};
    }
    return Token{TokenKind::kName, position, text, 0};
  }

  Checked<Token> symbol() {
    // Two-character symbols stand first because the first match wins; with "<" ahead of "<=", the
    // text "<=" would be read as "<" and "=".
    static const struct {
      const char* text;
      TokenKind kind;
    } kSymbols[] = {
        {"==", TokenKind::kEqual},     {"!=", TokenKind::kNotEqual},
        {"<=", TokenKind::kLessEqual}, {">=", TokenKind::kGreaterEqual},
        {"&&", TokenKind::kAnd},       {"||", TokenKind::kOr},
        {"+", TokenKind::kPlus},       {"-", TokenKind::kMinus},
        {"*", TokenKind::kStar},       {"/", TokenKind::kSlash},
        {"^", TokenKind::kCaret},      {"=", TokenKind::kAssign},
        {"<", TokenKind::kLess},       {">", TokenKind::kGreater},
        {"|", TokenKind::kBar},        {"(", TokenKind::kLeftParen},
        {")", TokenKind::kRightParen}, {",", TokenKind::kComma},
        {"\n", TokenKind::kLineEnd},   {":", TokenKind::kColon},
    };
    const Position position = chars_[k_].position;
    for (const auto& symbol : kSymbols) {
      std::string text = symbol.text;
      if (peek() == text[0] && (text.size() == 1 || peek(1) == text[1])) {
        k_ += text.size();
        return Token{symbol.kind, position, text, 0};
      }
    }
    unsigned char c = static_cast<unsigned char>(peek());
    // A character that cannot be printed is shown by its number, to keep the message readable.
    std::string shown = std::isprint(c) ? "'" + std::string(1, peek()) + "'"
                                        : "a byte " + std::to_string(c);
    return SourceError{position, shown + " is no part of the formula language"};
  }

  std::vector<Char> chars_;
  size_t k_ = 0;
  std::vector<Token> tokens_;
};

}  // namespace

Checked<std::vector<Token>> read_tokens(const std::string& body,
                                        Position start) {
  return Lexer(prepared(body, start)).run();
}

std::string describe(const Token& token) {
  switch (token.kind) {
    case TokenKind::kNumber:
      return "the number " + token.text;
    case TokenKind::kName:
      return "the name " + token.text;
    // A line end's text is the line break itself, so it is described in words rather than quoted.
    case TokenKind::kLineEnd:
      return "the end of the line";
    case TokenKind::kEnd:
      return "the end of the formula";
    default:
      return "'" + token.text + "'";
  }
}
