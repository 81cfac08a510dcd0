/*
 * Fills a roff template: manual_page() swaps marker lines for paragraphs built from the tables of
 * settings, options and drawn types, then puts in the version. Each string from those tables goes
 * through roff_literal() or roff_text() before the font changes are wrapped around it, since
 * escaping a finished paragraph would break its own markup.
 */
#include "run/manual_page.h"

#include <cstdio>

#include "base/version.h"
#include "fractint/drawn_types.h"
#include "run/usage.h"
#include "settings/key_table.h"

namespace {

// How the value of `row` is read, where the meaning does not say it.
std::string reading_note(const SettingKey& row) {
  switch (row.reading) {
    case Reading::kName:
      return "A value of \\fBnone\\fR or \\fB0\\fR gives the default.\n";
    case Reading::kOnUnlessNo:
      return "Off when the value starts with \\fBn\\fR, \\fBN\\fR or "
             "\\fB0\\fR.\n";
    case Reading::kOffUnlessYes:
      return "On when the value starts with \\fBy\\fR, \\fBY\\fR or "
             "\\fB1\\fR.\n";
    default:
      break;
  }
  // A replacement of 0 changes nothing, so it gets no note; 0.5 gives "A value that reads as 0
  // gives 0.5."
  if (row.zero_replacement == 0) return "";
  char text[64];
  std::snprintf(text, sizeof text, "A value that reads as 0 gives %g.\n",
                row.zero_replacement);
  return text;
}

std::string settings_paragraphs() {
  std::string text;
  for (const SettingKey& row : key_table()) {
    text += ".TP\n\\fB" + roff_literal(row.key) + "=\\fR" +
            roff_literal(setting_default(row)) + "\n" + roff_text(row.meaning) +
            ".\n" + reading_note(row);
  }
  return text;
}

std::string drawn_types_paragraphs() {
  std::string text;
  for (const DrawnTypeRow& type : drawn_type_rows()) {
    text += ".TP\n\\fB" + roff_literal(type.name) + "\\fR\n" +
            roff_text(type.drawn) + ".\n";
  }
  return text;
}

std::string options_paragraphs() {
  std::string text;
  for (const CommandOption& option : command_options()) {
    text += ".TP\n";
    for (const char* name : option.names) {
      // Compares pointers, not text: the comma goes before each name but the first.
      if (name != option.names.front()) text += ", ";
      text += "\\fB" + roff_literal(name) + "\\fR";
      if (option.value != nullptr) {
        text += " \\fI" + roff_literal(option.value) + "\\fR";
      }
    }
    text += "\n" + roff_text(option.meaning) + ".\n";
  }
  return text;
}

void replace_all(std::string& text, const std::string& mark,
                 const std::string& by) {
  // The search goes on behind the inserted text, so a `by` that holds `mark` cannot loop forever.
  for (size_t at = text.find(mark); at != std::string::npos;
       at = text.find(mark, at + by.size())) {
    text.replace(at, mark.size(), by);
  }
}

}  // namespace

std::string manual_page(const std::string& page_template) {
  std::string page = page_template;
  // With both newlines in the mark, only a line holding nothing else matches; the first newline is
  // put back and the last paragraph brings its own.
  replace_all(page, "\n@SETTINGS@\n", "\n" + settings_paragraphs());
  replace_all(page, "\n@OPTIONS@\n", "\n" + options_paragraphs());
  replace_all(page, "\n@TYPES@\n", "\n" + drawn_types_paragraphs());
  replace_all(page, "@VERSION@", kVersion);
  return page;
}

std::string roff_text(const std::string& text) {
  std::string roff;
  if (!text.empty() && (text[0] == '.' || text[0] == '\'')) roff = "\\&";
  for (char c : text) {
    if (c == '\\') {
      roff += "\\e";
    } else {
      roff += c;
    }
  }
  return roff;
}

std::string roff_literal(const std::string& text) {
  std::string roff;
  // Dashes come second: done first, the backslash of "\-" would itself be escaped, and "-x" would
  // end as "\e-x".
  for (char c : roff_text(text)) {
    if (c == '-') {
      roff += "\\-";
    } else {
      roff += c;
    }
  }
  return roff;
}
