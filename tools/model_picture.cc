// Draws the model of Fractint's picture of one entry as a binary PGM of
// palette indices, to compare with the picture Fractint's descendant draws
// of it (gif-to-pgm) pixel by pixel.
//
// Usage: vintarex_model_picture FILE.par ENTRY OUT.pgm [WxH] [key=value...]
// Settings after the entry win over the entry's own, as the drawer takes
// them; formula files are looked for beside FILE.par and in FORMULAS (an
// environment variable naming a folder), as the conversion looks for them.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/text_file.h"
#include "fractint/entry_reader.h"
#include "fractint_agreement.h"
#include "fractint_picture.h"
#include "settings/paths.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: %s FILE.par ENTRY OUT.pgm [WxH] [key=value...]\n",
                 argv[0]);
    return 2;
  }
  std::string path = argv[1];
  std::optional<std::string> text = read_dos_text(path);
  std::optional<std::string> entry =
      text ? extract_entry(*text, argv[2]) : std::nullopt;
  if (!entry) {
    std::fprintf(stderr, "no entry %s in %s\n", argv[2], argv[1]);
    return 1;
  }
  int width = 320, height = 240;
  int next = 4;
  if (argc > 4 && std::sscanf(argv[4], "%dx%d", &width, &height) == 2) ++next;
  // The entry's first item of a name counts: the settings go first.
  std::string items;
  for (int k = next; k < argc; ++k) items += std::string(argv[k]) + " ";
  std::string folder = path.substr(0, path.rfind('/') + 1);
  Settings settings;
  settings.parameter_filename = path;
  const char* formulas = std::getenv("FORMULAS");
  settings.fractint_path = formulas ? formulas : folder;
  Result<FractintView> view =
      entry_view(items + *entry, settings, read_named_file);
  if (!view.ok()) {
    std::fprintf(stderr, "%s\n", view.error().message.c_str());
    return 1;
  }
  IndexPicture picture = view_picture(view.value(), width, height);
  FILE* out = std::fopen(argv[3], "wb");
  if (!out) return 1;
  std::fprintf(out, "P5\n%d %d\n255\n", width, height);
  std::fwrite(picture.indices.data(), 1, picture.indices.size(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
