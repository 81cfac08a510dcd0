// Names that POV-Ray accepts as identifiers in #declare.
#ifndef VINTAREX_BASE_POV_IDENTIFIER_H_
#define VINTAREX_BASE_POV_IDENTIFIER_H_

#include <cstddef>
#include <string>

/// The longest identifier POV-Ray takes: a longer one is "too long".
constexpr size_t kLongestPovIdentifier = 255;

/// True when `name` is one of POV-Ray 3.7's reserved words.
bool is_pov_keyword(const std::string& name);

/// True when `name` is a letter or '_' followed by letters, digits and '_',
/// at most kLongestPovIdentifier characters, and no reserved word.
bool is_pov_identifier(const std::string& name);

/// True when `name` is one of the converter's own identifiers: `vintarex`,
/// which vintarex.inc declares, or a name that begins with `vintarex_`, as
/// the functions and arrays of an include file do.
bool is_converter_name(const std::string& name);

/// `name` made an identifier: other characters become '_', `prefix` goes in
/// front when it does not begin with a letter or is a reserved word or one
/// of the converter's own names, and what is longer than
/// kLongestPovIdentifier is cut.
std::string pov_identifier(const std::string& name, const char* prefix);

#endif  // VINTAREX_BASE_POV_IDENTIFIER_H_
