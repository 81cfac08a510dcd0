/*
 * Composes the text from two names: the include line comes first, because the pigment must be
 * declared before `vintarex` can refer to it.
 */
#include "output/redeclaration_file.h"

std::string redeclaration_text(const OutputNames& names) {
  return "//\n//          vintarex.inc\n//\n"
         "//          This file re-declares the latest vintarex output texture "
         "name\n"
         "//          to 'vintarex' for use in the 'vtxscn?.pov' test trace "
         "files\n//\n"
         "\n#include \"" +
         names.texture_include_filename + "\"\n" +
         "\n#declare vintarex = pigment { " + names.pov_texture_name + " }\n";
}
