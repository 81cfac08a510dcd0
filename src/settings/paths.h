// Composition of full file paths from a directory setting and a file name.
#ifndef VINTAREX_SETTINGS_PATHS_H_
#define VINTAREX_SETTINGS_PATHS_H_

#include <optional>
#include <string>

#include "base/platform.h"
#include "settings/settings.h"

/// Whether `path` is used as it stands, never joined to a folder: one from
/// the root ("/x"); on Windows also one from a drive's root ("C:\x"), the
/// current drive's ("\x") or a drive's working folder ("C:x").
bool is_rooted(const std::string& path,
               PathSyntax syntax = native_path_syntax());

/// Joins a directory setting and a file name with one separator between
/// them ('/'; on Windows '\' when the directory is written with '\' or a
/// drive, "C:\FRACTINT" or "C:FRACTINT"), unless the directory is empty,
/// already ends in one, or is a drive alone ("C:").
std::string join_path(const std::string& directory, const std::string& name,
                      PathSyntax syntax = native_path_syntax());

/// The file's own name in `path`: what follows its last separator ('/'; on
/// Windows also '\' and a drive's ':').
std::string file_name_part(const std::string& path,
                           PathSyntax syntax = native_path_syntax());

/// The directories of `path`: all of it up to and including its last
/// separator, as file_name_part() finds it; empty when it has none.
std::string directory_part(const std::string& path,
                           PathSyntax syntax = native_path_syntax());

/// `name` as a file's name that the system takes: on Windows as
/// portable_file_stem() makes it, up to a NUL, which ends the name on every
/// system; as it is elsewhere, where an entry's name holds no '/'.
std::string usable_file_name(const std::string& name,
                             PathSyntax syntax = native_path_syntax());

/// Whether `name` was written with DOS's folders: it holds a '\' or begins
/// with a drive ("C:").
bool has_dos_folders(const std::string& name);

/// The name under which a file that a Fractint entry names is looked for in
/// the folders Fractint looks in (beside the parameter file, in fp): `name`
/// itself when it is relative; nothing when it is a path used as it stands,
/// unless it was written with DOS's folders: then, as on DOS, the file that
/// is not where the path says is looked for by its own name. A name with
/// DOS's folders on a system whose paths have none (C:\FRACTINT\MY.MAP on
/// Linux) is no path there, and is looked for by its own name alone.
std::optional<std::string> name_in_folders(
    const std::string& name, PathSyntax syntax = native_path_syntax());

/// Where a Fractint file named `name` is read: in the directory `fp`, unless
/// `name` is rooted, which is used as it stands.
std::string fractint_file(const Settings& settings, const std::string& name);

/// Where the parameter file is read: `pf` as fractint_file() places it.
std::string parameter_file(const Settings& settings);

/// The name to give a setting read in `fp` (pf, cf) for the file at `path`
/// as named from the working folder: `path` itself where `fp` is empty or
/// `path` rooted, else `path` made absolute (as it stands when the
/// working folder cannot be told).
std::string from_working_folder(const Settings& settings,
                                const std::string& path);

/// Where the output file `filename` is written: in the directory `pp`.
std::string output_file(const Settings& settings, const std::string& filename);

/// Whether the paths `a` and `b` name one file on a file system that ignores
/// letter case, as --all takes file names, their "." and ".." steps taken.
bool same_file(const std::string& a, const std::string& b);

#endif  // VINTAREX_SETTINGS_PATHS_H_
