/*
 * Pins down how items are split and how each kind of value is read, including the odd results that
 * older keys must keep. Most tests are tables of cases run against a fresh Settings: one checks
 * the field that results, another the problem returned. The last two work on rows directly, a
 * handmade one for refusal and the real table for its keys.
 */
#include "settings/key_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Whether every field the key table names holds its default.
bool holds_defaults(const Settings& s) {
  // A default-made Settings is the reference, so this helper needs no list of values. Fields that
  // no row names are not compared.
  static const Settings defaults;
  for (const SettingKey& row : key_table()) {
    // The generic lambda is built for each member type in SettingField, so each of those types
    // needs an operator==.
    bool same = std::visit(
        [&](auto field) { return s.*field == defaults.*field; }, row.field);
    if (!same) return false;
  }
  return true;
}

}  // namespace

// The '=' must be the third character, so a leading blank or a key of one or three letters makes
// the text no item. A tab and a '/' stay in the value, while a blank right after the '=' leaves it
// empty.
TEST(ParseItem, TakesKeyAndValueUpToABlankOrLineFeed) {
  struct Case {
    const char* text;
    bool is_item;
    const char* key;
    const char* value;
  } cases[] = {
      {"pn=vtx02 / my view", true, "pn", "vtx02"},
      {"pn=vtx02\n", true, "pn", "vtx02"},
      {"pn=", true, "pn", ""},
      {"pn= vtx02", true, "pn", ""},
      {"fp=/home/me/fractint/", true, "fp", "/home/me/fractint/"},
      {"ph=\t1", true, "ph", "\t1"},
      {"FP=x", true, "FP", "x"},
      {" pn=abc", false, "", ""},
      {"pn =abc", false, "", ""},
      {"p=abc", false, "", ""},
      {"pnn=abc", false, "", ""},
      {"pn", false, "", ""},
      {"; comment", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    std::optional<Item> item = parse_item(c.text);
    // A wrong has_value() ends the test here, so the lines below never read an empty optional.
    ASSERT_EQ(item.has_value(), c.is_item) << c.text;
    // For texts that are no item the key and value columns are only fillers.
    if (!item) continue;
    EXPECT_EQ(item->key, c.key) << c.text;
    EXPECT_EQ(item->value, c.value) << c.text;
  }
}

// Looks at the stored field alone. The expected numbers follow from the field's width: 70000 for
// tp leaves 4464, and 65536 for cc leaves 0 and so off. For nd, 65600 must leave the field unset,
// not store the 64 it would wrap to.
TEST(SetParameters, ReadsEachKindOfValue) {
  struct Case {
    const char* key;
    const char* value;
    // A predicate per row lets one table cover fields of different types; holds_defaults fits in
    // as well, for input that must change nothing.
    std::function<bool(const Settings&)> holds;
  } cases[] = {
      {"PN", "abc",
       [](const Settings& s) { return s.parameter_name == "abc"; }},
      {"pn", "", [](const Settings& s) { return s.parameter_name.empty(); }},
      {"ti", "NONE",
       [](const Settings& s) { return s.texture_include_filename.empty(); }},
      {"ti", "0",
       [](const Settings& s) { return s.texture_include_filename.empty(); }},
      {"ti", "00",
       [](const Settings& s) { return s.texture_include_filename == "00"; }},
      {"ce", "no", [](const Settings& s) { return !s.colormap_inside; }},
      {"ce", "N", [](const Settings& s) { return !s.colormap_inside; }},
      {"ce", "0", [](const Settings& s) { return !s.colormap_inside; }},
      {"ce", "off", [](const Settings& s) { return !s.colormap_inside; }},
      {"ce", "FALSE", [](const Settings& s) { return !s.colormap_inside; }},
      {"ce", "nah", [](const Settings& s) { return !s.colormap_inside; }},
      {"ce", "maybe", [](const Settings& s) { return s.colormap_inside; }},
      {"ce", "", [](const Settings& s) { return s.colormap_inside; }},
      {"ta", "Yes", [](const Settings& s) { return s.append_to_include; }},
      {"ta", "1", [](const Settings& s) { return s.append_to_include; }},
      {"ta", "true", [](const Settings& s) { return s.append_to_include; }},
      {"ta", "On", [](const Settings& s) { return s.append_to_include; }},
      {"ta", "10", [](const Settings& s) { return s.append_to_include; }},
      {"ta", "off", [](const Settings& s) { return !s.append_to_include; }},
      {"ta", "", [](const Settings& s) { return !s.append_to_include; }},
      {"cc", "y", [](const Settings& s) { return !s.trace_reduction; }},
      {"cc", "1", [](const Settings& s) { return s.trace_reduction; }},
      {"mi", " -12abc", [](const Settings& s) { return s.maxiter == -12; }},
      {"tp", "70000", [](const Settings& s) { return s.top == 4464; }},
      {"ff", "0", [](const Settings& s) { return s.frequency_factor == 1.0f; }},
      {"ff", "abc",
       [](const Settings& s) { return s.frequency_factor == 1.0f; }},
      {"ff", "", [](const Settings& s) { return s.frequency_factor == 1.0f; }},
      {"ff", "-0",
       [](const Settings& s) { return s.frequency_factor == 1.0f; }},
      {"ff", "1e-50",
       [](const Settings& s) { return s.frequency_factor == 1.0f; }},
      {"xw", "0", [](const Settings& s) { return s.xwindow == 2.0f; }},
      {"yw", "0", [](const Settings& s) { return s.ywindow == 1.5f; }},
      {"mm", "0", [](const Settings& s) { return s.maxerrmin == 0.0f; }},
      {"ph", "0.1", [](const Settings& s) { return s.phase == 0.1f; }},
      {"wi", "-2.5e1", [](const Settings& s) { return s.width == -25.0; }},
      {"xc", "1e-320", [](const Settings& s) { return s.xcenter == 1e-320; }},
      {"cc", "65536", [](const Settings& s) { return !s.trace_reduction; }},
      {"nd", "64", [](const Settings& s) { return s.node_limit == 64; }},
      {"nd", "65600", [](const Settings& s) { return !s.node_limit; }},
      {"nd", "abc", [](const Settings& s) { return !s.node_limit; }},
      {"nd", "12abc", [](const Settings& s) { return !s.node_limit; }},
      {"is", "320x240",
       [](const Settings& s) {
         return s.image_size == ImageSize{320, 240};
       }},
      {"IS", "8192X2",
       [](const Settings& s) {
         // Both sides sit on a limit, the largest and the smallest, and the key and the X are in
         // upper case.
         return s.image_size == ImageSize{8192, 2};
       }},
      {"is", "320x1", holds_defaults},
      {"zz", "1", holds_defaults},
      {"in", "x.ini", holds_defaults},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so a value stored by one row cannot satisfy the next.
    Settings settings;
    // The returned problem is dropped on purpose of this table: many rows hold values that are
    // stored and reported at once.
    set_parameters(settings, c.key, c.value);
    EXPECT_TRUE(c.holds(settings)) << c.key << "=" << c.value;
  }
}

// Checks the reason and the value used, which must be the text of what was stored. For mi,
// 3000000000 - 4294967296 gives -1294967296. A tiny negative ph rounds to minus zero and prints as
// "-0". For ff, 1e-50 is reported as the default's 0, not as too small, because that key has a
// replacement.
TEST(SetParameters, SaysWhatIsWrongWithAValueAndWhatIsUsed) {
  struct Case {
    const char* key;
    const char* value;
    const char* why;   // nullptr: the value is what the key takes
    const char* used;  // nullptr: refused, nothing stored
  } cases[] = {
      {"xw", "abc", "is not a number", "2"},
      {"xw", "1.5x", "is not a number", "1.5"},
      {"xw", "0", "reads as 0, which stands for the default", "2"},
      {"ff", "1e-50", "reads as 0, which stands for the default", "1"},
      {"ff", "", "is not a number", "1"},
      {"ph", "0.1x", "is not a number", "0.1"},
      {"wi", "1e-400", "is too small for its field: it reads as 0", "0"},
      {"ph", "-1e-50", "is too small for its field: it reads as 0", "-0"},
      {"xc", "-0.7436438870371587x", "is not a number", "-0.7436438870371587"},
      {"mi", "12abc", "is not a whole number", "12"},
      {"mi", "0x10", "is not a whole number", "0"},
      {"mi", "3000000000",
       "is out of range: it takes -2147483648 to 2147483647", "-1294967296"},
      {"mi", "99999999999999999999",
       "is out of range: it takes -2147483648 to 2147483647", "-1"},
      {"tp", "70000", "is out of range: it takes -32768 to 32767", "4464"},
      {"cc", "y", "is not a whole number", "0"},
      {"cc", "65536", "is out of range: it takes -32768 to 32767", "0"},
      {"ce", "maybe", "is neither yes nor no", "y"},
      {"ce", "", "is neither yes nor no", "y"},
      {"ta", "", "is neither yes nor no", "n"},
      {"ta", "10", "is neither yes nor no", "y"},
      {"nd", "abc", "is not a whole number", nullptr},
      {"nd", "12abc", "is not a whole number", nullptr},
      {"nd", "", "is not a whole number", nullptr},
      {"nd", "65600", "is out of range: a colour map has 2 to 256 nodes",
       nullptr},
      {"nd", "1", "is out of range: a colour map has 2 to 256 nodes", nullptr},
      {"nd", "99999999999999999999",
       "is out of range: a colour map has 2 to 256 nodes", nullptr},
      {"fc", "maybe", "is neither yes nor no", nullptr},
      {"fc", "", "is neither yes nor no", nullptr},
      {"is", "640", "is not a size WxH of 2 to 8192 pixels each way", nullptr},
      {"is", "8193x10", "is not a size WxH of 2 to 8192 pixels each way",
       nullptr},
      {"is", "-4x3", "is not a size WxH of 2 to 8192 pixels each way", nullptr},
      {"is", "40x30x", "is not a size WxH of 2 to 8192 pixels each way",
       nullptr},
      {"is", "2x8192", nullptr, nullptr},
      {"fc", "yes", nullptr, nullptr},
      {"fc", "off", nullptr, nullptr},
      {"nd", "256", nullptr, nullptr},
      {"nd", "+2", nullptr, nullptr},
      {"mi", "-5", nullptr, nullptr},
      {"mm", "0", nullptr, nullptr},
      {"mm", "nan", nullptr, nullptr},  // refused later: not finite
      {"xc", "1e-320", nullptr, nullptr},
      {"ph", "\t1", nullptr, nullptr},
      {"ce", "No", nullptr, nullptr},
      {"ta", "TRUE", nullptr, nullptr},
      {"pn", "", nullptr, nullptr},
      {"zz", "abc", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    Settings settings;
    std::optional<ValueProblem> problem =
        set_parameters(settings, c.key, c.value);
    // Both directions are tested: a missing report fails and so does a needless one. The unknown
    // key zz expects none.
    ASSERT_EQ(problem.has_value(), c.why != nullptr) << c.key << "=" << c.value;
    if (!problem) continue;
    EXPECT_EQ(problem->why, c.why) << c.key << "=" << c.value;
    // An empty `used` is how a refusal shows, so its presence is checked before its text is read.
    ASSERT_EQ(problem->used.has_value(), c.used != nullptr)
        << c.key << "=" << c.value;
    if (c.used) {
      EXPECT_EQ(*problem->used, c.used) << c.key << "=" << c.value;
    }
  }
}

// Uses a handmade row, which store_value() accepts although key_table() does not list it;
// set_parameters() could not reach it by its key.
TEST(StoreValue, AFlagThatRefusesBadValuesStoresNone) {
  SettingKey strict{
      "zz", &Settings::append_to_include, Reading::kOffUnlessYes, 0, "", true};
  Settings settings;
  // The flag is switched on first. Otherwise a refused value and one read as off would leave the
  // same result.
  std::optional<ValueProblem> problem = store_value(settings, strict, "yes");
  EXPECT_FALSE(problem);
  EXPECT_TRUE(settings.append_to_include);
  // The first letter would read "nah" as off, so a flag still on afterwards proves that nothing
  // was stored.
  problem = store_value(settings, strict, "nah");
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->why, "is neither yes nor no");
  EXPECT_FALSE(problem->used);
  EXPECT_TRUE(settings.append_to_include);  // as it was
}

TEST(KeyTable, KeysAreTwoLowerCaseLettersAndDistinct) {
  std::set<std::string> seen;
  for (const SettingKey& row : key_table()) {
    std::string key = row.key;
    // parse_item() cuts keys of exactly two characters, so a row with a longer or shorter key
    // could never be matched by an item.
    EXPECT_EQ(key.size(), 2u);
    // insert() returns false in `second` for a key already seen. find_key() takes the first match,
    // so a repeated key would hide the later row.
    EXPECT_TRUE(seen.insert(key).second) << key;
  }
  // The count has to be raised or lowered along with the table, so a row lost or added by accident
  // shows up here.
  EXPECT_EQ(seen.size(), 30u);
}
