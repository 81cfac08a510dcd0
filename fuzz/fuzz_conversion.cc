// Fuzzes the whole conversion in memory: the input's first line holds
// settings items separated by blanks, the rest is a parameter file whose
// entry "vtx01" is converted. Whatever include text comes out must have
// balanced braces, only finite numbers, and no colour map beyond the node
// limit.
#include <cstdio>
#include <sstream>
#include <string>

#include "fractint/entry_reader.h"
#include "output/include_file.h"
#include "run/record.h"
#include "run/run.h"
#include "settings/paths.h"
#include "settings/settings_check.h"
#include "settings/text_file.h"

namespace {

void check_include_text(const std::string& text, int node_limit) {
  int depth = 0;
  int nodes = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '{') ++depth;
    if (text[k] == '}') {
      if (--depth < 0) __builtin_trap();
      if (nodes > node_limit) __builtin_trap();
      nodes = 0;
    }
    if (text.compare(k, 12, "\n          [") == 0) ++nodes;
  }
  if (depth != 0) __builtin_trap();
  for (const char* word : {"nan", "inf", "NAN", "INF"}) {
    if (text.find(word) != std::string::npos) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find('\n');
  if (cut == std::string::npos) return 0;
  Record r;
  std::istringstream items(input.substr(0, cut));
  r.commandlineparms = {"vintarex"};
  for (std::string item; items >> item;) r.commandlineparms.push_back(item);
  r.out = std::fopen("/dev/null", "w");
  r.date_time_string = "Thu Nov 21 15:09:26 1991\n";
  Settings& s = r.settings;
  get_commandline_parameters(s, r.commandlineparms);
  // Names are fixed so that the checks below see only what was computed;
  // palette files are looked for where there are none.
  s.parameter_name = "vtx01";
  s.parameter_filename = "vtx.par";
  s.texture_include_filename.clear();
  s.pov_texture_name.clear();
  s.pov_colormap_name.clear();
  s.colormap_filename.clear();
  s.fractint_path = "/nonexistent-vintarex-fuzz";
  s.width = s.magnification = 0;
  fill_derived_defaults(s);
  get_paths(s);
  int status = check_settings(s, r.out);
  std::string text = from_dos_text(input.substr(cut + 1));
  if (status == 0 &&
      extract_entry(text, s.parameter_name, &r.entry.parameter_text) ==
          kEntryFound &&
      convert_parameter_text(r) == 0) {
    std::string non_finite;
    std::string include = include_text(r, &non_finite);
    if (non_finite.empty()) check_include_text(include, s.node_limit);
  }
  std::fclose(r.out);
  return 0;
}
