/*
 * Builds one Settings value by laying sources over the defaults: vintarex.ini, the file named by
 * the first in= item, then the command line, so that a later item overwrites an earlier one. Items
 * other than in= go through apply_item(), which ends in silence, a warning or an error. An error
 * does not stop the reading: the first is kept while the rest is still applied and warned about,
 * and at the end it takes the place of the settings in the report.
 */
#include "settings/settings_reader.h"

#include "settings/closest_key.h"
#include "settings/key_table.h"

namespace {

const char kWarning[] = "vintarex: warning: ";

// What goes before an item in a warning: the file it stands in, if any.
std::string where_prefix(const std::string& where) {
  return where.empty() ? "" : where + ": ";
}

// The hint that ends a warning about `word`=`value` when a key is near.
std::string suggestion(const std::string& word, const std::string& value) {
  // The value is carried over as typed, so pm=Spiral ends in "; did you mean pn=Spiral?".
  std::optional<std::string> key = closest_key(word);
  if (!key) return "";
  return "; did you mean " + *key + "=" + value + "?";
}

// The first refusal is the one that counts.
void keep_first(std::optional<Error>& first, std::optional<Error> error) {
  // The caller's argument is evaluated before this test, so the item behind `error` has been
  // applied and its warnings given even when an earlier refusal makes its own error drop out.
  if (!first) first = std::move(error);
}

// Applies one item that stands at `where` (empty: the command line).
std::optional<Error> apply_item(Settings& settings, const Item& item,
                                const std::string& where, Messages& warnings) {
  // The key as the user typed it, for the unknown-key warning; the messages about values use the
  // table's spelling instead, so TP=70000 is reported as tp=70000.
  std::string text = item.key + "=" + item.value;
  const SettingKey* row = find_key(item.key);
  if (row == nullptr) {
    warnings.push_back(kWarning + where_prefix(where) + text +
                       " is ignored: " + item.key + " is not a key" +
                       suggestion(item.key, item.value) + "\n");
    return std::nullopt;
  }
  std::optional<ValueProblem> problem =
      set_parameters(settings, item.key, item.value);
  if (!problem) return std::nullopt;
  std::string setting = std::string(row->key) + "=" + item.value;
  // `used` tells the two outcomes apart: with it the setting took a substitute, as mi=12abc takes
  // 12, and a warning is enough; without it the value is refused, as nd=abc is.
  if (!problem->used) {
    return Error{Failure::kUnusableValue,
                 "\nThe setting " + setting +
                     (where.empty() ? "" : " in " + where) + " " +
                     problem->why + "\n"};
  }
  warnings.push_back(kWarning + where_prefix(where) + setting + " " +
                     problem->why + "; using " + row->key + "=" +
                     *problem->used + "\n");
  return std::nullopt;
}

// Applies the items of the command line, and warns about the words among
// them that are neither an item nor an option.
std::optional<Error> apply_command_items(Settings& settings,
                                         const std::vector<CommandItem>& items,
                                         Messages& warnings) {
  std::optional<Error> refused;
  // Set by the first in= even if its value is empty, which matches the item read_settings() stops
  // at.
  bool in_seen = false;
  for (const CommandItem& word : items) {
    if (!word.item) {
      // For pname=Spiral the hint is sought for pname and repeats Spiral. Without a '=' the
      // position is npos, so substr(0, eq) below gives the whole word and the value is empty.
      size_t eq = word.text.find('=');
      std::string value =
          eq == std::string::npos ? "" : word.text.substr(eq + 1);
      warnings.push_back(kWarning + word.text +
                         " is ignored: it is neither a setting nor an "
                         "option" +
                         suggestion(word.text.substr(0, eq), value) + "\n");
      continue;
    }
    if (key_equals(word.item->key, "in")) {
      // The first in= has named the second settings file.
      if (in_seen) {
        warnings.push_back(kWarning + word.text +
                           " is ignored: only the first in= is read\n");
      }
      in_seen = true;
      continue;
    }
    keep_first(refused, apply_item(settings, *word.item, "", warnings));
  }
  return refused;
}

// Reads the settings file at `path` (`shown_name` in its message when it
// cannot be read, with why as `start` says).
std::optional<Error> read_settings_file(Settings& settings,
                                        const std::string& path,
                                        const std::string& shown_name,
                                        const SettingsStart& start,
                                        const ReasonedReader& read_file,
                                        SettingsReport& report) {
  ReadText text = read_file(path);
  if (!text.ok()) {
    // A file that cannot be read is a message and not an error, so the sources after it still
    // count.
    std::string why =
        start.give_reasons ? ": " + text.error().reason : std::string();
    report.messages.push_back("\n" + shown_name + " could not be opened" + why +
                              "\n");
    return std::nullopt;
  }
  // Warnings name the path, not `shown_name`: vintarex.ini stands before a bad item, VINTAREX.INI
  // in the message about a missing file.
  return apply_settings_text(settings, text.value(), path, report.warnings);
}

}  // namespace

std::string get_ini_filename(const Arguments& args) {
  // Starts at 1 because args[0] is the program's name, which must not count even if it looks like
  // an item.
  for (size_t k = 1; k < args.size(); ++k) {
    std::optional<Item> item = parse_item(args[k]);
    if (item && key_equals(item->key, "in")) return item->value;
  }
  return "";
}

std::optional<Error> apply_settings_text(Settings& settings,
                                         const std::string& text,
                                         const std::string& where,
                                         Messages& warnings) {
  std::optional<Error> refused;
  for (const std::string& line : split_lines(text)) {
    std::optional<Item> item = parse_item(line);
    if (!item) continue;  // a comment, or a blank line
    // Not followed, so settings files cannot chain or name each other in a loop.
    if (key_equals(item->key, "in")) {
      warnings.push_back(kWarning + where_prefix(where) + item->key + "=" +
                         item->value +
                         " is ignored: a second settings file is named on "
                         "the command line only\n");
      continue;
    }
    keep_first(refused, apply_item(settings, *item, where, warnings));
  }
  return refused;
}

std::optional<Error> get_commandline_parameters(Settings& settings,
                                                const Arguments& args,
                                                Messages& warnings) {
  std::optional<Error> refused;
  for (size_t k = 1; k < args.size(); ++k) {
    std::optional<Item> item = parse_item(args[k]);
    // Passed over here because get_ini_filename() is what looks for in=.
    if (!item || key_equals(item->key, "in")) continue;
    keep_first(refused, apply_item(settings, *item, "", warnings));
  }
  return refused;
}

SettingsReport read_settings(const CommandLine& line,
                             const SettingsStart& start,
                             const ReasonedReader& read_file) {
  SettingsReport report{{}, {}, Settings{}};
  // The sources work on this copy, which reaches the report only if nothing was refused; a caller
  // cannot get half-usable settings by mistake.
  Settings settings = start.defaults;
  std::optional<Error> refused = read_settings_file(
      settings, "vintarex.ini", "VINTAREX.INI", start, read_file, report);
  // Has to stand before the second file is read: until then the messages can hold nothing but the
  // one about vintarex.ini, and a missing second file is to be reported in either case.
  if (!start.report_missing_ini) report.messages.clear();
  std::string ini_filename;
  // The in= item is looked up ahead of the other items because its file must be applied before
  // them for the command line to win.
  for (const CommandItem& word : line.items) {
    if (word.item && key_equals(word.item->key, "in")) {
      ini_filename = word.item->value;
      break;
    }
  }
  if (!ini_filename.empty()) {
    keep_first(refused, read_settings_file(settings, ini_filename, ini_filename,
                                           start, read_file, report));
  }
  // The order of these calls also decides which refusal is reported: nd=x in vintarex.ini comes
  // before nd=300 on the command line.
  keep_first(refused,
             apply_command_items(settings, line.items, report.warnings));
  // A later usable value does not lift a refusal: nd=300 in vintarex.ini still fails the run when
  // the command line says nd=64.
  if (refused) {
    report.result = *refused;
  } else {
    report.result = settings;
  }
  return report;
}
