// The command line: its options, its settings items and its operands, read
// as a user of other command-line tools types them.
#ifndef VINTAREX_SETTINGS_COMMAND_LINE_H_
#define VINTAREX_SETTINGS_COMMAND_LINE_H_

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "settings/key_table.h"

/// Command-line arguments; entry 0 is the program name and is never read.
using Arguments = std::vector<std::string>;

/// A word of the command line that stands for settings, in its place among
/// the others: an item, or a word that is neither an item nor an option,
/// which is ignored with a warning.
struct CommandItem {
  std::string text;          // as typed
  std::optional<Item> item;  // nothing: ignored
};

/// What the command line asks for.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool list = false;
  bool all = false;
  bool quiet = false;
  std::optional<std::string> output;   // -o: a folder to make, or "-"
  std::optional<std::string> palette;  // --palette, as typed
  bool named = false;                  // --name is given
  // Items, --set and the options that stand for a setting, in order.
  std::vector<CommandItem> items;
  // FILE.par or @FILE.par/ENTRY, then the entries.
  std::vector<std::string> operands;
};

/// Reads `args`: options (-o DIR, -oDIR, --output DIR, --output=DIR, short
/// ones together as -lq), items (a third character '='), words with an '='
/// elsewhere (ignored), and operands; after "--" every word is an operand.
/// Returns the error of an option that is not one, or that lacks its value
/// or has one it does not take.
Result<CommandLine> parse_command_line(const Arguments& args);

/// True when `line` is the command's second form, `FILE.par [ENTRY...]`.
inline bool names_a_file(const CommandLine& line) {
  return !line.operands.empty();
}

#endif  // VINTAREX_SETTINGS_COMMAND_LINE_H_
