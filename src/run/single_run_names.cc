#include "run/single_run_names.h"

#include "output/redeclaration_file.h"
#include "settings/paths.h"

OutputNames single_run_names(const Settings& settings, Messages& messages) {
  OutputNames names = derive_output_names(settings);
  std::string& file = names.texture_include_filename;
  if (!settings.write_vintarex_inc ||
      !same_file(output_file(settings, file),
                 output_file(settings, kVintarexIncFilename))) {
    return names;
  }
  // Written first, the include file would be replaced by the file that
  // includes it. The name ends in ".inc", in some letter case.
  std::string given = file;
  given.insert(given.size() - 4, "_2");
  messages.push_back("\n" + file +
                     " is the file that re-declares the texture (wt=y): the "
                     "include file is " +
                     given + " instead.\n");
  file = given;
  return names;
}
