#include "run/usage.h"

#include <cstdio>
#include <variant>

#include "base/version.h"
#include "settings/key_table.h"

namespace {

// One row of the settings table: key, default and meaning.
std::string setting_row(const SettingKey& row) {
  char text[160];
  std::snprintf(text, sizeof text, "%s   %-9s %s\n", row.key,
                setting_default(row).c_str(), row.meaning);
  return text;
}

// `text` in lines of at most 78 characters, each `indent` blanks in.
std::string wrapped(const std::string& text, size_t indent) {
  std::string lines, line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    if (!line.empty() && indent + line.size() + 1 + word.size() > 78) {
      lines += std::string(indent, ' ') + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  return lines + std::string(indent, ' ') + line + "\n";
}

// Each option with its names, and what it does under them.
std::string options_text() {
  std::string text;
  for (const CommandOption& option : command_options()) {
    std::string names;
    for (const char* name : option.names) {
      names += std::string(names.empty() ? "" : ", ") + name;
    }
    text += "  " + names + "\n" + wrapped(option.meaning, 6);
  }
  return text;
}

}  // namespace

std::string setting_default(const SettingKey& row) {
  static const Settings defaults;
  struct Text {
    Reading reading;
    std::string operator()(std::string Settings::*field) const {
      const std::string& value = defaults.*field;
      return value.empty() ? "\"\"" : value;
    }
    std::string operator()(bool Settings::*field) const {
      return number(defaults.*field);
    }
    std::string operator()(int16_t Settings::*field) const {
      return number(defaults.*field);
    }
    // The node limit, the one setting left unset by default, then has the
    // limit of the usual texture; its meaning gives the other.
    std::string operator()(std::optional<int16_t> Settings::*field) const {
      return number((defaults.*field).value_or(kDefaultNodeLimit));
    }
    std::string operator()(int32_t Settings::*field) const {
      return number(defaults.*field);
    }
    std::string operator()(float Settings::*field) const {
      return real(defaults.*field);
    }
    std::string operator()(double Settings::*field) const {
      return real(defaults.*field);
    }
    std::string number(long value) const {
      if (reading == Reading::kOnUnlessNo ||
          reading == Reading::kOffUnlessYes) {
        return value != 0 ? "y" : "n";
      }
      return std::to_string(value);
    }
    static std::string real(double value) {
      char text[32];
      std::snprintf(text, sizeof text, "%g", value);
      return text;
    }
  };
  return std::visit(Text{row.reading}, row.field);
}

bool asks_for_help(const Arguments& args) {
  return has_option(args, Option::kHelp);
}

bool asks_for_version(const Arguments& args) {
  return has_option(args, Option::kVersion);
}

std::string usage_text() {
  std::string text =
      "Usage: vintarex [key=value ...]\n"
      "       vintarex --list [key=value ...]\n"
      "       vintarex --all [key=value ...]\n"
      "\n"
      "Converts a Fractint view (an entry of a parameter file, or a centre\n"
      "with a width or magnification) and its palette into a POV-Ray include\n"
      "file declaring a pigment on the mandel (or julia) pattern, and writes\n"
      "vintarex.inc, which re-declares it as `vintarex`. --list and --all\n"
      "take every entry of the parameter file that fp and pf name.\n"
      "\n"
      "Settings are key=value items, read from vintarex.ini, then from the\n"
      "file named by in=FILE on the command line, then from the command line;\n"
      "later ones win. A value ends at the first blank.\n"
      "\n"
      "key  default   meaning\n";
  for (const SettingKey& row : key_table()) text += setting_row(row);
  return text +
         "in   \"\"        second settings file (command line only)\n"
         "\n"
         "Options:\n" +
         options_text() +
         "\n"
         "Exit status:\n"
         "  0   the include file was written\n"
         "  1   the parameter file, the entry or the palette file cannot be "
         "read;\n"
         "      --all: the parameter file holds no view\n"
         "  2   the view has no corners, or its bottom edge has length 0\n"
         "  3   the encoded colours cannot be decoded\n"
         "  4   an output file cannot be written\n"
         "  5   a setting is refused, or a number to write is not finite\n"
         "  6   --all: some views did not convert; the others were written\n"
         "  10  the view's left edge has length 0\n";
}

std::string version_text() {
  return "vintarex " + std::string(kVersion) + "\n";
}
