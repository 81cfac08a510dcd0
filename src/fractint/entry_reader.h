// Finds a named entry in a Fractint parameter file and collects its body,
// without comments and line joins.
#ifndef VINTAREX_FRACTINT_ENTRY_READER_H_
#define VINTAREX_FRACTINT_ENTRY_READER_H_

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/text_file.h"

/// The body of the entry `name` in parameter-file `text`, up to and
/// including its closing '}'; nothing when no line's first word is `name`,
/// or when the text ends inside a comment or a line join of the body.
std::optional<std::string> extract_entry(const std::string& text,
                                         const std::string& name);

/// The body of the entry `name` of the parameter file at `path`, or the
/// error that reports a file that cannot be read or an entry not in it.
Result<std::string> read_entry(const std::string& path, const std::string& name,
                               const FileReader& read_file);

/// The names of the entries of parameter-file `text`, in file order: the
/// first words of the lines on which a '{' follows the first word.
std::vector<std::string> list_entries(const std::string& text);

#endif  // VINTAREX_FRACTINT_ENTRY_READER_H_
