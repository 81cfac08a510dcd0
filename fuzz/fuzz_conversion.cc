// Fuzzes the whole conversion in memory: the input's first line holds
// settings items separated by blanks, the rest is a parameter file whose
// entry "vtx01" is converted. Whatever include text comes out must have
// balanced braces, only finite numbers, and no colour map beyond the node
// limit. A picture the include file shows is drawn small, where its
// iteration limit keeps that quick.
#include <sstream>
#include <string>

#include "conversion/conversion.h"
#include "drawing/draw_entry.h"
#include "fractint/entry_reader.h"
#include "settings/settings_check.h"
#include "settings/settings_reader.h"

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

// Draws a picture at a few pixels: the ants, the kamtorus radii and an
// L-system's string run as long as their parameters say, whatever the
// iteration limit, and diffusion's particles, released off so small a
// screen, walk to the step limit.
void draw_small(const IncludeFile& file, int32_t maxiter) {
  const PictureFile* picture = shown_picture(file);
  if (!picture || maxiter > 200) return;
  const DrawnEntry& entry = picture->entry;
  if (entry.type == DrawnType::kAnt || entry.type == DrawnType::kKamtorus ||
      entry.type == DrawnType::kLsystem ||
      entry.type == DrawnType::kDiffusion) {
    return;
  }
  auto [width, height] = drawn_size(entry, 8, 6);
  IndexPicture drawn = draw_entry(entry, width, height);
  if (drawn.indices.size() != static_cast<size_t>(width) * height) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find('\n');
  if (cut == std::string::npos) return 0;
  Arguments args = {"vintarex"};
  std::istringstream items(input.substr(0, cut));
  for (std::string item; items >> item;) args.push_back(item);
  Settings s;
  Messages warnings;
  if (get_commandline_parameters(s, args, warnings)) return 0;
  // Names are fixed so that the checks below see only what was computed;
  // palette files are never found, and the parameter file itself is the
  // only file read, for the formulas it keeps as frm: entries.
  s.parameter_name = "vtx01";
  s.parameter_filename = "vtx.par";
  s.texture_include_filename.clear();
  s.pov_texture_name.clear();
  s.pov_colormap_name.clear();
  s.colormap_filename.clear();
  s.width = s.magnification = 0;
  if (check_settings(s)) return 0;
  const std::string text = from_dos_text(input.substr(cut + 1));
  std::optional<std::string> entry = extract_entry(text, s.parameter_name);
  if (!entry) return 0;
  auto no_files = [&](const std::string& path) -> std::optional<std::string> {
    if (path == "vtx.par") return text;
    return std::nullopt;
  };
  const fractint::Entry view =
      fractint::read_entry_items(s.parameter_name, *entry);
  ConversionReport report = convert(s, derive_output_names(s), view, no_files,
                                    "Thu Nov 21 15:09:26 1991\n");
  if (report.result.ok()) {
    check_include_text(report.result.value().text,
                       s.node_limit.value_or(s.fractint_colors ? 256 : 20));
    draw_small(report.result.value().file,
               fractint::maxiter_in_force(view, s.maxiter));
  }
  return 0;
}
