// Reading of the DOS text files the system takes in: settings, parameter and
// palette files.
#ifndef VINTAREX_BASE_TEXT_FILE_H_
#define VINTAREX_BASE_TEXT_FILE_H_

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"

/// Why a file could not be read, in the system's words.
struct Unreadable {
  std::string reason;  // as strerror() says it in the C locale
};

/// The text of a file, or why it could not be read.
using ReadText = Expected<std::string, Unreadable>;

/// Reads the text file at a path; nothing when it cannot be read. Stages
/// that read files take one, so that they can be run on text in memory.
using FileReader =
    std::function<std::optional<std::string>(const std::string& path)>;

/// Reads a whole file as DOS text: carriage returns are dropped and a Ctrl-Z
/// ends the text. Returns nothing when the file cannot be opened or read
/// (a directory, for instance).
std::optional<std::string> read_dos_text(const std::string& path);

/// read_dos_text(), with the reason when the file cannot be opened or read
/// ("No such file or directory", "Permission denied", "Is a directory").
ReadText read_dos_file(const std::string& path);

/// A reader that says why a file cannot be read: for the files whose
/// failure is told to the user as the system's reason.
using ReasonedReader = std::function<ReadText(const std::string& path)>;

/// Reads a file a Fractint entry names, as read_dos_text(): the file of
/// that path, or else the one of its folder whose name differs from it in
/// letter case alone (the first in name order): the names come from DOS,
/// which does not tell case apart.
std::optional<std::string> read_named_file(const std::string& path);

/// A reader that reads each path through `read` once and gives the same
/// result again after that: a run over many entries reads a palette file
/// that many of them name only once. Threads may share it.
FileReader remembering_reader(FileReader read);

/// The text of file bytes read as DOS text: without carriage returns, and
/// ending at the first Ctrl-Z.
std::string from_dos_text(const std::string& bytes);

/// Splits text into lines, each keeping its line feed; a last line without a
/// line feed is kept as it is.
std::vector<std::string> split_lines(const std::string& text);

#endif  // VINTAREX_BASE_TEXT_FILE_H_
