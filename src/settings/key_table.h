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
  kOnUnlessNo,    // a yes-like or no-like word says; any other value is
                  // off when it starts with n, N or 0, else on
  kOffUnlessYes,  // a yes-like or no-like word says; any other value is on
                  // when it starts with y, Y or 1, else off
  kInteger,       // decimal integer as atol reads it, kept in the field's
                  // width; a flag read so is on when that is not 0
  kReal,          // decimal number as strtod reads it
  kSize,          // WxH: two whole numbers of pixels joined by x
};

using SettingField =
    std::variant<std::string Settings::*, bool Settings::*, int16_t Settings::*,
                 std::optional<int16_t> Settings::*, int32_t Settings::*,
                 float Settings::*, double Settings::*, ImageSize Settings::*>;

/// The values an integer setting takes where they are fewer than its field
/// holds.
struct ValueRange {
  long long min;
  long long max;
  const char* why;  // what the range stands for, as messages put it
};

/// One row of the key table.
struct SettingKey {
  const char* key;
  SettingField field;
  Reading reading;
  float zero_replacement;  // a value that reads as 0 becomes this; 0: none
  const char* meaning;
  // Settings new to this program refuse a value they do not take, which stops
  // the run; the older ones keep reading it as they always did, with a
  // warning.
  bool refuses_bad_values = false;
  std::optional<ValueRange> range = std::nullopt;  // none: the field's own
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

/// Reads a picture size "WxH" (or "WXH"), each side 2 to 8192 pixels;
/// nothing for any other text.
std::optional<ImageSize> read_image_size(const std::string& value);

/// True when `key` is `name` without regard to the case of A to Z.
bool key_equals(const std::string& key, const char* name);

/// The row of `key` in the key table; nullptr for a key that is no setting.
const SettingKey* find_key(const std::string& key);

/// What was wrong with a value, and what became of it.
struct ValueProblem {
  std::string why;  // e.g. "is not a number", "is out of range: ..."
  // The value stored, as a user would type it; nothing when the key refuses
  // the value and nothing was stored.
  std::optional<std::string> used;
};

/// Stores `value` in the field of `row` as its reading takes it. Returns
/// what was wrong with a value that is not what the key takes: a number with
/// other characters after it or none at all, a number outside the values
/// its field (or its range) holds, a flag neither yes-like (y, yes, on,
/// true, 1) nor no-like (n, no, off, false, 0), a value that reads as 0
/// where 0 means the default. A row that refuses bad values does not store
/// them.
std::optional<ValueProblem> store_value(Settings& settings,
                                        const SettingKey& row,
                                        const std::string& value);

/// Stores `par_value` in the field whose key is `parameter`, as
/// store_value() does; an unknown key changes nothing.
std::optional<ValueProblem> set_parameters(Settings& settings,
                                           const std::string& parameter,
                                           const std::string& par_value);

#endif  // VINTAREX_SETTINGS_KEY_TABLE_H_
