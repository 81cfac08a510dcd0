// Converts every escape-time entry of the parameter files named on the
// command line with fc=y, renders it with POV-Ray and compares the picture
// with the model of Fractint's: one line per entry, with its type, and the
// share of the pixels off band boundaries that show Fractint's colour, or
// why the entry was passed over. Palette files are looked for in the
// directories given with --maps=DIR (and beside the parameter file); --size=WxH
// sets the size of the renders (160x120). A render may take 60 seconds, or as
// many as VINTAREX_PROCESS_SECONDS says.
#include <cstdio>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "fractint/entry_reader.h"
#include "fractint/fractal_type.h"
#include "fractint_agreement.h"
#include "povray.h"
#include "settings/paths.h"

namespace {

// The size of the renders, unless --size=WxH sets another.
struct Size {
  int width = 160;
  int height = 120;
};

// Reads a palette or formula file by its name from the directories of
// `dirs`.
FileReader palette_reader(const std::vector<std::string>& dirs) {
  return [dirs](const std::string& path) -> std::optional<std::string> {
    if (auto text = read_named_file(path)) return text;
    std::string name = path.substr(path.rfind('/') + 1);
    for (const std::string& dir : dirs) {
      if (auto text = read_named_file(join_path(dir, name))) return text;
    }
    return std::nullopt;
  };
}

// The share for one entry, or why it was passed over.
std::string check(const std::string& povray, const std::string& entry,
                  const std::string& path, const std::string& name,
                  const FileReader& read, Size size) {
  Settings settings;
  settings.parameter_filename = path;
  settings.parameter_name = name;
  EntryAgreement result =
      entry_agreement(povray, entry, settings, read, size.width, size.height);
  if (!result.failure.empty()) return result.failure;
  char text[64];
  std::snprintf(text, sizeof text, "%.4f of %d pixels",
                result.agreement.share(), result.agreement.compared);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::string povray = find_povray();
  if (povray.empty()) {
    std::fprintf(stderr, "povray is not on the PATH\n");
    return 1;
  }
  std::vector<std::string> maps;
  std::vector<std::string> files;
  Size size;
  for (int k = 1; k < argc; ++k) {
    std::string arg = argv[k];
    if (arg.rfind("--maps=", 0) == 0) {
      maps.push_back(arg.substr(7));
    } else if (arg.rfind("--size=", 0) == 0) {
      std::sscanf(arg.c_str() + 7, "%dx%d", &size.width, &size.height);
    } else {
      files.push_back(arg);
    }
  }
  for (const std::string& path : files) {
    std::optional<std::string> text = read_dos_text(path);
    if (!text) continue;
    std::vector<std::string> dirs = {path.substr(0, path.rfind('/'))};
    dirs.insert(dirs.end(), maps.begin(), maps.end());
    FileReader read = palette_reader(dirs);
    for (const std::string& name : list_entries(*text)) {
      std::optional<std::string> entry = extract_entry(*text, name);
      if (!entry) continue;
      std::printf("%s\t%s\t%s\t%s\n", path.substr(path.rfind('/') + 1).c_str(),
                  name.c_str(), read_fractal_type(*entry).name.c_str(),
                  check(povray, *entry, path, name, read, size).c_str());
      std::fflush(stdout);
    }
  }
  return 0;
}
