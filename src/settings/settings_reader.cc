#include "settings/settings_reader.h"

#include "output/pov_identifier.h"
#include "settings/key_table.h"
#include "settings/text_file.h"

namespace {

void read_settings_file(Settings& settings, const std::string& path,
                        const std::string& shown_name, std::FILE* out) {
  std::optional<std::string> text = read_dos_text(path);
  if (!text) {
    std::fprintf(out, "\n%s could not be opened\n", shown_name.c_str());
    return;
  }
  apply_settings_text(settings, *text);
}

}  // namespace

int get_ini_filename(Settings& settings, const Arguments& args) {
  settings.ini_filename.clear();
  for (size_t k = 1; k < args.size(); ++k) {
    std::optional<Item> item = parse_item(args[k]);
    if (item && key_equals(item->key, "in")) {
      settings.ini_filename = item->value;
      return 1;
    }
  }
  return 0;
}

void apply_settings_text(Settings& settings, const std::string& text) {
  for (const std::string& line : split_lines(text)) {
    if (std::optional<Item> item = parse_item(line)) {
      set_parameters(settings, item->key, item->value);
    }
  }
}

int get_commandline_parameters(Settings& settings, const Arguments& args) {
  for (size_t k = 1; k < args.size(); ++k) {
    if (std::optional<Item> item = parse_item(args[k])) {
      set_parameters(settings, item->key, item->value);
    }
  }
  return 0;
}

void fill_derived_defaults(Settings& settings) {
  if (settings.texture_include_filename.empty()) {
    settings.texture_include_filename =
        settings.parameter_name.substr(0, 8) + ".inc";
  }
  if (settings.pov_texture_name.empty()) {
    // Entry names may hold characters, or be words, that POV-Ray does not
    // take as an identifier.
    settings.pov_texture_name = pov_identifier(settings.parameter_name, "t_");
  }
  settings.ti_mode = settings.ta_flag != 0 ? "a" : "w";
}

int get_initialization_parameters(Settings& settings, const Arguments& args,
                                  std::FILE* out) {
  read_settings_file(settings, "vintarex.ini", "VINTAREX.INI", out);
  if (!settings.ini_filename.empty()) {
    read_settings_file(settings, settings.ini_filename, settings.ini_filename,
                       out);
  }
  if (args.size() > 1) get_commandline_parameters(settings, args);
  fill_derived_defaults(settings);
  return 0;
}
