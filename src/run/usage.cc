/*
 * Builds the help and version texts as strings and leaves printing them to the caller.
 * usage_text() sets fixed prose around three generated parts, the drawn types, the options and the
 * settings, so a row added to one of those tables appears in the help by itself. The defaults are
 * read from a default-constructed Settings and follow any change made there. The exit statuses and
 * the entries for -- and in are fixed text and have to be kept in step by hand.
 */
#include "run/usage.h"

#include <cstdio>
#include <variant>

#include "base/version.h"
#include "fractint/drawn_types.h"
#include "settings/key_table.h"

namespace {

// One row of the settings table: key, default and meaning.
std::string setting_row(const SettingKey& row) {
  // A row has to fit in 159 characters, as snprintf cuts a longer one, its line feed included.
  char text[160];
  // The default is padded to nine characters, so the meanings line up at column 15, counted from
  // 0: two for the key, three blanks, nine, and one blank. A longer default is not cut but pushes
  // its meaning to the right.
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
    // The 1 is the blank before the word. With an indent of 18 and 50 characters in the line, a
    // word of 9 makes 78 and stays, and one of 10 makes 79 and starts a new line. A word too long
    // for any line is kept whole on a line of its own, because an empty line is not broken.
    if (!line.empty() && indent + line.size() + 1 + word.size() > 78) {
      lines += std::string(indent, ' ') + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    // Steps over the blank. After the last word this goes past the end of the text, which ends the
    // loop.
    start = end + 1;
  }
  // The last line is still pending here. It is added even when empty, so the result has at least
  // `indent` characters, which drawn_types_text() relies on when it cuts them off.
  return lines + std::string(indent, ' ') + line + "\n";
}

// Each type drawn point by point, and how.
std::string drawn_types_text() {
  std::string text;
  for (const DrawnTypeRow& type : drawn_type_rows()) {
    // The name, and what it shows from column 18 on.
    std::string shown = wrapped(type.drawn, 18);
    std::string name = "  " + std::string(type.name);
    // The name takes the place of the first line's indent, so those 18 blanks are dropped from
    // `shown`; the lines after it keep theirs. A name of 8 characters is 10 with its margin and
    // gets 8 blanks more. One that reaches column 18 still gets one blank, to stay apart from the
    // text.
    text += name + std::string(name.size() < 18 ? 18 - name.size() : 1, ' ') +
            shown.substr(18);
  }
  return text;
}

// Each option with its names, and what it does under them.
std::string options_text() {
  std::string text;
  for (const CommandOption& option : command_options()) {
    // The meaning starts on a line of its own, so names of any length leave its indent of 6 alone.
    text += "  " + option_names(option) + "\n" + wrapped(option.meaning, 6);
  }
  return text;
}

}  // namespace

std::string setting_default(const SettingKey& row) {
  // Static because the member functions of a local class cannot use an automatic variable of the
  // function around them. It also means the defaults are built once, on the first call.
  static const Settings defaults;
  // The visitor for the field pointer of a row: the type of the setting picks the overload, and
  // `reading` tells a number from a switch. A setting of a new type needs an overload here, or
  // std::visit does not compile.
  struct Text {
    Reading reading;
    std::string operator()(std::string Settings::*field) const {
      const std::string& value = defaults.*field;
      // An empty default is shown as a pair of quotes, as a blank column would look like a missing
      // value.
      return value.empty() ? "\"\"" : value;
    }
    std::string operator()(bool Settings::*field) const {
      // A bool becomes 0 or 1 here, and number() turns it into y or n when the row is read as a
      // switch.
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
    std::string operator()(ImageSize Settings::*field) const {
      const ImageSize& size = defaults.*field;
      return std::to_string(size.width) + "x" + std::to_string(size.height);
    }
    std::string number(long value) const {
      // The reading decides, not the type: an integer setting read as yes or no is also shown as y
      // or n, and any value but 0 counts as y.
      if (reading == Reading::kOnUnlessNo ||
          reading == Reading::kOffUnlessYes) {
        return value != 0 ? "y" : "n";
      }
      return std::to_string(value);
    }
    static std::string real(double value) {
      char text[32];
      // %g drops trailing zeros, so 1.5 is shown as 1.5 and 2.0 as 2. Its six significant digits
      // also hide the widening of a float: 0.1f is shown as 0.1.
      std::snprintf(text, sizeof text, "%g", value);
      return text;
    }
  };
  return std::visit(Text{row.reading}, row.field);
}

std::string option_names(const CommandOption& option) {
  std::string names;
  for (const char* name : option.names) {
    names += std::string(names.empty() ? "" : ", ") + name;
    // The value follows each name, not just the last, which gives "-o DIR, --output DIR". An
    // option without a value lists its names alone.
    if (option.value != nullptr) names += std::string(" ") + option.value;
  }
  return names;
}

std::string usage_text() {
  // The breaks and columns of this text are set by hand to fit the generated parts. A few literals
  // are split in mid-line and join into one line of output, so the line feed marks where a line
  // ends.
  std::string text =
      "Usage: vintarex [OPTION...] FILE.par [ENTRY...]\n"
      "       vintarex [OPTION...] @FILE.par/ENTRY\n"
      "       vintarex [OPTION...] [key=value ...]\n"
      "\n"
      "Converts views of a Fractint parameter file, with their palettes, into\n"
      "POV-Ray include files, each declaring a pigment that shows the view in\n"
      "Fractint's colours, and writes vintarex.inc, which re-declares the "
      "last\n"
      "one as `vintarex`.\n"
      "\n"
      "Examples:\n"
      "  vintarex fractint.par Spiral          Spiral.inc and vintarex.inc\n"
      "  vintarex @fractint.par/Spiral         the same, as Fractint names it\n"
      "  vintarex -o scenes fractint.par       every entry into scenes/, and "
      "a\n"
      "                                        contact sheet that shows them\n"
      "  vintarex -l fractint.par              a table of the entries\n"
      "  vintarex -o - fractint.par Spiral > spiral.inc\n"
      "  vintarex fp=/usr/share/vintarex pn=vtx01   the key=value form\n"
      "\n"
      "With FILE.par, each ENTRY is converted (names match in any case), or\n"
      "without one every entry, with a contact sheet; each file is named\n"
      "after the whole entry name, made one every system takes. Fractint's\n"
      "colours (fc=y) are the default; a line per file written goes to\n"
      "standard output, warnings and errors to standard error.\n"
      "\n"
      "Palette, formula and IFS files are looked for beside the parameter\n"
      "file, in fp, and last in the folder FRACTDIR names, and in its map/,\n"
      "formula/ and ifs/ folders.\n"
      "\n"
      "Without FILE.par the command takes settings only, as it always has: it\n"
      "converts the entry pn of the parameter file pf (or a manual view) in\n"
      "the usual texture (fc=n), with a banner, progress and the include file\n"
      "shown at the end, all on standard output.\n"
      "\n"
      "With fc=y, every escape-time type of Fractint (type=formula from its\n"
      "formula file) is drawn from its own iteration, written out as POV-Ray\n"
      "functions; the types Fractint draws point by point are drawn as it\n"
      "draws them, into a picture of is=WxH pixels (1024x768 unless set)\n"
      "written as a PNG file beside the include file, which shows it as an\n"
      "image_map; Lyapunov pictures are written out as functions:\n" +
      drawn_types_text() +
      "\n"
      "Options (in both forms):\n" +
      options_text() +
      "  --\n"
      "      every word after it is FILE.par or an ENTRY\n"
      "\n"
      "Settings are key=value items, read from vintarex.ini, then from the\n"
      "file named by in=FILE on the command line, then from the command line;\n"
      "later ones win. A value ends at the first blank.\n"
      "\n"
      "key  default   meaning\n";
  for (const SettingKey& row : key_table()) text += setting_row(row);
  // The row for in is padded by hand to the columns of setting_row(): two quotes and eight blanks
  // make the ten characters of the default and its separator.
  return text +
         "in   \"\"        second settings file (command line only)\n"
         "\n"
         "Exit status:\n"
         "  0   the include file was written\n"
         "  1   the parameter file, the entry or the palette file cannot be "
         "read;\n"
         "      --all or FILE.par alone: the parameter file holds no view\n"
         "  2   the view has no corners, or its bottom edge has length 0\n"
         "  3   the encoded colours cannot be decoded\n"
         "  4   an output file or folder cannot be written\n"
         "  5   an option or a setting is refused, or a number to write is "
         "not\n"
         "      finite\n"
         "  6   --all, or more than one entry: some views did not convert; "
         "the\n"
         "      others were written\n"
         "  7   fc=y: an entry's formula cannot be found, read or written out\n"
         "  10  the view's left edge has length 0\n";
}

std::string version_text() {
  return "vintarex " + std::string(kVersion) + "\n";
}
