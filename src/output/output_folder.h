// The folder the files of a run are written to, made when missing.
#ifndef VINTAREX_OUTPUT_OUTPUT_FOLDER_H_
#define VINTAREX_OUTPUT_OUTPUT_FOLDER_H_

#include <optional>
#include <string>

#include "base/error.h"

/// Makes the folder `path` and the folders on its way that are missing;
/// the error, with the system's reason, when one cannot be made. An empty
/// path is the working folder.
std::optional<Error> make_folder(const std::string& path);

#endif  // VINTAREX_OUTPUT_OUTPUT_FOLDER_H_
