/*
 * Composes the text of vintarex.inc, replaces the file with it and turns the outcome into an
 * error.
 */
#include "output/redeclaration_file.h"

#include "output/safe_file.h"

std::string redeclaration_text(const OutputNames& names) {
  // The #include precedes the #declare because POV-Ray needs the pigment's name declared before it
  // is used.
  return "//\n//          vintarex.inc\n//\n"
         "//          This file re-declares the latest vintarex output texture "
         "name\n"
         "//          to 'vintarex' for use in the 'vtxscn?.pov' test trace "
         "files\n//\n"
         "\n#include \"" +
         names.texture_include_filename + "\"\n" +
         "\n#declare vintarex = pigment { " + names.pov_texture_name + " }\n";
}

std::optional<Error> write_vintarex_inc_file(const std::string& path,
                                             const std::string& text) {
  return vintarex_inc_error(replace_file(path, text));
}

// Takes only the result, so it serves however the file was written; the error carries no system
// reason.
std::optional<Error> vintarex_inc_error(WriteResult result) {
  if (result == WriteResult::kOpenFailed) {
    return Error{Failure::kOutputFailed,
                 "\nThere was an error opening the vintarex.inc for output\n"};
  }
  if (result == WriteResult::kWriteFailed) {
    return Error{Failure::kOutputFailed,
                 "\nThere was an error writing the vintarex.inc\n"};
  }
  return std::nullopt;
}
