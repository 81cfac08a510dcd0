// Converts every entry of the parameter files named on the command line in
// memory and prints one tab-separated line per entry: name, exit status,
// corners, iteration limit, colour source, node count and error bound.
// For trying the converter on collections of real files.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "colormap/color_table_loader.h"
#include "colormap/node_reduction.h"
#include "fractint/entry_fields.h"
#include "fractint/entry_reader.h"
#include "output/include_file.h"
#include "placement/manual_view.h"
#include "placement/transformation.h"
#include "run/record.h"
#include "run/run.h"
#include "settings/paths.h"
#include "settings/settings_reader.h"
#include "settings/text_file.h"

namespace {

// Names of the lines that look like entry starts: a first word followed by
// a blank or '{' on a line holding '{'.
std::vector<std::string> entry_names(const std::string& text) {
  std::vector<std::string> names;
  for (const std::string& line : split_lines(text)) {
    if (line.empty() || line[0] == ' ' || line[0] == ';' ||
        line.find('{') == std::string::npos) {
      continue;
    }
    names.push_back(line.substr(0, line.find_first_of(" {\t")));
  }
  return names;
}

int convert(Record& r) {
  if (get_parameter(r.settings, r.entry, r.out) != 0) return 1;
  int status = convert_parameter_text(r);
  if (status != 0) return status;
  std::string non_finite;
  include_text(r, &non_finite);
  return non_finite.empty() ? 0 : 5;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments extra(argv, argv + argc);
  for (int k = 1; k < argc; ++k) {
    std::string path = argv[k];
    if (path.find('=') == 2) continue;  // a setting for every entry
    std::optional<std::string> text = read_dos_text(path);
    if (!text) continue;
    bool palette = path.size() > 4 && path.substr(path.size() - 4) == ".map";
    std::vector<std::string> names =
        palette ? std::vector<std::string>{"palette"} : entry_names(*text);
    for (const std::string& name : names) {
      Record r;
      char* messages = nullptr;
      size_t size = 0;
      r.out = open_memstream(&messages, &size);
      size_t slash = path.rfind('/');
      r.settings.fractint_path = path.substr(0, slash);
      r.settings.parameter_filename = path.substr(slash + 1);
      r.settings.parameter_name = name;
      if (palette) {
        // A manual view shows the palette file alone.
        r.settings.width = 1;
        r.settings.colormap_filename = path.substr(slash + 1);
      }
      get_commandline_parameters(r.settings, extra);
      fill_derived_defaults(r.settings);
      get_paths(r.settings);
      int status = palette ? do_width_mag_transformation(r) : convert(r);
      std::fclose(r.out);
      std::string first_message;
      for (const std::string& line : split_lines(messages)) {
        if (line != "\n" && line.find("Decoding") == std::string::npos) {
          first_message = line.substr(0, line.find('\n'));
          break;
        }
      }
      std::free(messages);
      const Corners& c = r.entry.corners;
      std::printf(
          "%s\t%s\t%d\t%.17g %.17g %.17g %.17g %.17g "
          "%.17g\t%d\t%d\t%d\t%g\t%s\n",
          path.c_str(), name.c_str(), status, c.xtl, c.ytl, c.xbr, c.ybr, c.xbl,
          c.ybl, r.settings.maxiter, r.colormap_filename_ret, r.colors.nodes,
          static_cast<double>(r.colors.maxerr), first_message.c_str());
    }
  }
  return 0;
}
