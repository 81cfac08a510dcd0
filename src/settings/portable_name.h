// File names made from entry names, which may hold any character, so that
// every common system (Windows, macOS and Linux among them) takes them as
// they are.
#ifndef VINTAREX_SETTINGS_PORTABLE_NAME_H_
#define VINTAREX_SETTINGS_PORTABLE_NAME_H_

#include <cstddef>
#include <string>

/// The longest stem portable_file_stem() gives, in bytes: with _NN and an
/// extension it stays far below every system's limit of a name, and leaves
/// room for the folders of a path on Windows.
constexpr size_t kLongestFileStem = 64;

/// `name` made the stem of a file name that every common system takes:
/// each of <>:"/\|?*, a control character, a byte that is not part of a
/// UTF-8 character, a leading dot (a hidden file) and a trailing dot or
/// blank becomes '_'; a device name of DOS and Windows (CON, PRN, AUX, NUL,
/// COM1, LPT1, ...) before the first dot, in any letter case, gets a '_'
/// after it; the whole is cut to kLongestFileStem bytes, not inside a
/// character. An empty name gives "_".
std::string portable_file_stem(const std::string& name);

#endif  // VINTAREX_SETTINGS_PORTABLE_NAME_H_
