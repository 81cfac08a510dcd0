// Converts every entry of the parameter files named on the command line in
// memory and prints one tab-separated line per entry: file, name, exit
// status, corners, iteration limit, colour source, node count, error bound
// and the first message. Arguments of the form key=value are settings for
// every entry; a .map file is shown as a manual view in its palette.
// For trying the converter on collections of real files.
#include <cstdio>
#include <string>

#include "base/text_file.h"
#include "conversion/conversion.h"
#include "fractint/entry_items.h"
#include "fractint/entry_reader.h"
#include "run/exit_status.h"
#include "settings/settings_check.h"
#include "settings/settings_reader.h"

namespace {

const char* source_name(const ColorSource& source) {
  if (std::holds_alternative<PaletteFile>(source)) return "palette file";
  if (std::holds_alternative<EncodedColors>(source)) return "encoded";
  return "default";
}

// The first message that says more than the reduction's progress.
std::string first_message(const Messages& messages) {
  for (const std::string& message : messages) {
    for (const std::string& line : split_lines(message)) {
      if (line != "\n" && line.find("Decoding") == std::string::npos) {
        return line.substr(0, line.find('\n'));
      }
    }
  }
  return "";
}

void report(const std::string& path, const std::string& name,
            const std::string& entry_text, int status,
            const ConversionReport* converted, const Messages& messages) {
  std::string corners = "-";
  if (std::optional<Corners> c = get_corners(entry_text)) {
    char text[200];
    std::snprintf(text, sizeof text, "%.17g %.17g %.17g %.17g %.17g %.17g",
                  c->xtl, c->ytl, c->xbr, c->ybr, c->xbl, c->ybl);
    corners = text;
  }
  std::string facts = "-\t-\t-\t-";
  if (converted != nullptr && converted->result.ok()) {
    const IncludeFile& file = converted->result.value().file;
    char text[200];
    std::snprintf(text, sizeof text, "%d\t%s\t%zu\t%g", file.maxiter,
                  source_name(file.colors), file.color_map.nodes.size(),
                  static_cast<double>(file.color_map.maxerr));
    facts = text;
  }
  std::printf("%s\t%s\t%d\t%s\t%s\t%s\n", path.c_str(), name.c_str(), status,
              corners.c_str(), facts.c_str(), first_message(messages).c_str());
}

void survey(const std::string& path, const std::string& name, Settings settings,
            const std::string& text) {
  size_t slash = path.rfind('/');
  settings.fractint_path = path.substr(0, slash);
  std::string filename = path.substr(slash + 1);
  View view = ParameterEntry{};
  std::string entry_text;
  if (name.empty()) {
    // A palette file alone, shown as a manual view in it.
    settings.colormap_filename = filename;
    if (settings.width == 0 && settings.magnification == 0) settings.width = 1;
    view = ManualView{settings.xcenter, settings.ycenter, settings.width,
                      settings.magnification};
  } else {
    settings.parameter_filename = filename;
    settings.parameter_name = name;
    std::optional<std::string> body = extract_entry(text, name);
    if (!body) {
      report(path, name, "", exit_status(Failure::kInputMissing), nullptr, {});
      return;
    }
    entry_text = *body;
    view = ParameterEntry{entry_text};
  }
  if (std::optional<Error> refused = check_settings(settings)) {
    report(path, name, entry_text, exit_status(refused->failure), nullptr,
           {refused->message});
    return;
  }
  ConversionReport converted =
      convert(settings, derive_output_names(settings), view, read_dos_text, "");
  Messages messages = converted.messages;
  int status = 0;
  if (!converted.result.ok()) {
    messages.push_back(converted.result.error().message);
    status = exit_status(converted.result.error().failure);
  }
  report(path, name, entry_text, status, &converted, messages);
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  Arguments args(argv, argv + argc);
  Messages warnings;
  std::optional<Error> refused =
      get_commandline_parameters(settings, args, warnings);
  for (const std::string& warning : warnings) {
    std::fputs(warning.c_str(), stderr);
  }
  if (refused) {
    std::fputs(refused->message.c_str(), stderr);
    return exit_status(refused->failure);
  }
  for (int k = 1; k < argc; ++k) {
    std::string path = argv[k];
    if (path.find('=') == 2) continue;  // a setting for every entry
    std::optional<std::string> text = read_dos_text(path);
    if (!text) continue;
    if (path.size() > 4 && path.substr(path.size() - 4) == ".map") {
      survey(path, "", settings, *text);
      continue;
    }
    for (const std::string& name : list_entries(*text)) {
      survey(path, name, settings, *text);
    }
  }
  return 0;
}
