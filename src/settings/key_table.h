// The two-letter keys of the settings, the item syntax, and how each value is
// read into its field.
#ifndef VINTAREX_SETTINGS_KEY_TABLE_H_
#define VINTAREX_SETTINGS_KEY_TABLE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "settings/settings.h"

/// How the text of a value becomes the field's value.
enum class Reading {
  kText,          // copied unchanged
  kName,          // copied; "none" or "0" in any case makes it empty
  kOnUnlessNo,    // off when the value starts with n, N or 0, else on
  kOffUnlessYes,  // on when the value starts with y, Y or 1, else off
  kInteger,       // decimal integer as atol reads it, kept in the field's
                  // width; a flag read so is on when that is not 0
  kReal,          // decimal number as strtod reads it
};

using SettingField =
    std::variant<std::string Settings::*, bool Settings::*, int16_t Settings::*,
                 int32_t Settings::*, float Settings::*, double Settings::*>;

/// One row of the key table.
struct SettingKey {
  const char* key;
  SettingField field;
  Reading reading;
  float zero_replacement;  // a value that reads as 0 becomes this; 0: none
  const char* meaning;
};

/// The key table, in the order in which items are matched.
const std::vector<SettingKey>& key_table();

/// A settings item: a two-letter key and its value.
struct Item {
  std::string key;
  std::string value;
};

/// Reads `text` as a settings item: its third character is '=', the key is
/// the first two characters and the value runs up to a blank, line feed or
/// '/'. Returns nothing for any other text.
std::optional<Item> parse_item(const std::string& text);

/// True when `key` is `name` without regard to the case of A to Z.
bool key_equals(const std::string& key, const char* name);

/// Stores `par_value` in the field whose key is `parameter`; an unknown key
/// changes nothing.
void set_parameters(Settings& settings, const std::string& parameter,
                    const std::string& par_value);

#endif  // VINTAREX_SETTINGS_KEY_TABLE_H_
