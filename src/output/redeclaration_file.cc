#include "output/redeclaration_file.h"

#include "output/include_file.h"
#include "output/safe_file.h"

std::string redeclaration_text(const Settings& settings) {
  return "//\n//          vintarex.inc\n//\n"
         "//          This file re-declares the latest vintarex output texture "
         "name\n"
         "//          to 'vintarex' for use in the 'vtxscn?.pov' test trace "
         "files\n//\n"
         "\n#include \"" +
         settings.texture_include_filename + "\"\n" +
         "\n#declare vintarex = pigment { " + settings.pov_texture_name +
         " }\n";
}

int write_vintarex_inc_file(const Settings& settings, std::FILE* out) {
  WriteResult result =
      replace_file(settings.vintarex_inc_file, redeclaration_text(settings));
  if (result == WriteResult::kOpenFailed) {
    std::fprintf(out,
                 "\nThere was an error opening the vintarex.inc for output\n");
    return kOutputFailed;
  }
  if (result == WriteResult::kWriteFailed) {
    std::fprintf(out, "\nThere was an error writing the vintarex.inc\n");
    return kOutputFailed;
  }
  return kOutputWritten;
}
