#include "settings/settings_reader.h"

#include "settings/key_table.h"

namespace {

void read_settings_file(Settings& settings, const std::string& path,
                        const std::string& shown_name,
                        const FileReader& read_file, Messages& messages) {
  std::optional<std::string> text = read_file(path);
  if (!text) {
    messages.push_back("\n" + shown_name + " could not be opened\n");
    return;
  }
  apply_settings_text(settings, *text);
}

}  // namespace

std::string get_ini_filename(const Arguments& args) {
  for (size_t k = 1; k < args.size(); ++k) {
    std::optional<Item> item = parse_item(args[k]);
    if (item && key_equals(item->key, "in")) return item->value;
  }
  return "";
}

void apply_settings_text(Settings& settings, const std::string& text) {
  for (const std::string& line : split_lines(text)) {
    if (std::optional<Item> item = parse_item(line)) {
      set_parameters(settings, item->key, item->value);
    }
  }
}

void get_commandline_parameters(Settings& settings, const Arguments& args) {
  for (size_t k = 1; k < args.size(); ++k) {
    if (std::optional<Item> item = parse_item(args[k])) {
      set_parameters(settings, item->key, item->value);
    }
  }
}

Settings read_settings(const Arguments& args, const FileReader& read_file,
                       Messages& messages) {
  Settings settings;
  read_settings_file(settings, "vintarex.ini", "VINTAREX.INI", read_file,
                     messages);
  std::string ini_filename = get_ini_filename(args);
  if (!ini_filename.empty()) {
    read_settings_file(settings, ini_filename, ini_filename, read_file,
                       messages);
  }
  get_commandline_parameters(settings, args);
  return settings;
}
