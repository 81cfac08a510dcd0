// The command's second form, for people: `vintarex [OPTIONS] FILE.par
// [ENTRY...]` or Fractint's `@FILE.par/ENTRY`, with Fractint's colours by
// default and a line per file written.
#ifndef VINTAREX_RUN_FILE_FORM_H_
#define VINTAREX_RUN_FILE_FORM_H_

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "run/run_environment.h"
#include "settings/command_line.h"

/// The parameter file and the entries that operands name.
struct FileOperands {
  std::string file;
  std::vector<std::string> entries;  // none: every entry
};

/// Whether a path names a file that is no folder.
using IsFile = std::function<bool(const std::string& path)>;

/// Reads the operands: the first is FILE.par, or @FILE.par/ENTRY (the entry
/// after the last '/', unless all of it after the '@' names a file), and
/// the others are entries.
FileOperands file_operands(const std::vector<std::string>& operands,
                           const IsFile& is_file);

/// Runs the FILE.par form of `line` in `environment`: converts the entries
/// named, or every view of the file and its contact sheet, with fc=y unless
/// the settings say otherwise. Tells on `out` a line per file written (with
/// -o -, the include texts alone; with --list, the table), and on `err`
/// warnings and errors. Returns the exit status.
int run_file_form(const CommandLine& line, const RunEnvironment& environment,
                  std::FILE* out, std::FILE* err);

#endif  // VINTAREX_RUN_FILE_FORM_H_
