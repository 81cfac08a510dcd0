// Finds a named entry in a Fractint parameter file and collects its body,
// without comments and line joins.
#ifndef VINTAREX_FRACTINT_ENTRY_READER_H_
#define VINTAREX_FRACTINT_ENTRY_READER_H_

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/text_file.h"
#include "fractint/entry.h"

/// The body of the entry `name` in parameter-file `text`, up to and
/// including its closing '}'; nothing when no line's first word is `name`,
/// or when the text ends inside a comment or a line join of the body.
std::optional<std::string> extract_entry(const std::string& text,
                                         const std::string& name);

/// An entry found in a parameter file.
struct FoundEntry {
  std::string name;       // as the file writes it
  fractint::Entry entry;  // its items, read from its body
};

/// The error of the parameter file at `path` that cannot be read: "There
/// was an error in opening PATH", with the system's reason in its detail.
Error unopened_parameter_file(const std::string& path, const Unreadable& why);

/// The entry `name` of the parameter file at `path`, found as Fractint
/// finds it, without regard to case (a name as written is taken first); or
/// the error that reports a file that cannot be read (with why) or an entry
/// not in it (with the close names of the file).
Result<FoundEntry> read_entry(const std::string& path, const std::string& name,
                              const ReasonedReader& read_file);

/// The names of the entries of parameter-file `text`, in file order: the
/// first words of the lines on which a '{' follows the first word.
std::vector<std::string> list_entries(const std::string& text);

/// An entry of a parameter file, as list_entries() finds it.
struct ListedEntry {
  std::string name;
  // The items of the body after its own name line; nothing when the text
  // ends inside a comment or a line join of it.
  std::optional<fractint::Entry> entry;
};

/// Every entry of parameter-file `text` in file order, each with the body
/// that follows its own name line: of two entries of one name, each keeps
/// its own, where extract_entry() finds the first.
std::vector<ListedEntry> read_entries(const std::string& text);

/// Fractint saves formulas, IFS and L-systems in parameter files under frm:,
/// ifs: and lsys: before their names ("a formula", "an IFS", "an L-system");
/// empty for a view.
std::string definition_of(const std::string& name);

#endif  // VINTAREX_FRACTINT_ENTRY_READER_H_
