// The words of Fractint's formula language: numbers, names, operators and
// separators, read as Fractint reads a formula body.
#ifndef VINTAREX_FORMULA_LEXER_H_
#define VINTAREX_FORMULA_LEXER_H_

#include <string>
#include <vector>

#include "formula/source_error.h"

/// What a token is.
enum class TokenKind {
  kNumber,
  kName,
  kPlus,
  kMinus,
  kStar,
  kSlash,
  kCaret,
  kAssign,        // =
  kEqual,         // ==
  kNotEqual,      // !=
  kLess,          // <
  kLessEqual,     // <=
  kGreater,       // >
  kGreaterEqual,  // >=
  kAnd,           // &&
  kOr,            // ||
  kBar,           // | of a modulus
  kLeftParen,
  kRightParen,
  kComma,    // separates statements, or the parts of a complex constant
  kLineEnd,  // separates statements
  kColon,    // separates statements and ends the initialisation
  kEnd,
};

/// One word of a formula.
struct Token {
  TokenKind kind;
  Position position;  // of its first character
  std::string text;   // a name, in lower case, or the characters read
  double number = 0;  // the value of a number
};

/// The tokens of a formula body that starts at `start` of its file, ending
/// with kEnd. As in Fractint, blanks and tabs are ignored everywhere (even
/// inside names and numbers), letters are read in lower case, ';' starts a
/// comment to the line's end, and a '\' joins the next line to this one.
Checked<std::vector<Token>> read_tokens(const std::string& body,
                                        Position start);

/// A token's kind as the user would write it: "')'", "a number", ...
std::string describe(const Token& token);

#endif  // VINTAREX_FORMULA_LEXER_H_
