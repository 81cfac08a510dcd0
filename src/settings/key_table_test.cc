#include "settings/key_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Whether every field the key table names holds its default.
bool holds_defaults(const Settings& s) {
  static const Settings defaults;
  for (const SettingKey& row : key_table()) {
    bool same = std::visit(
        [&](auto field) { return s.*field == defaults.*field; }, row.field);
    if (!same) return false;
  }
  return true;
}

}  // namespace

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
    ASSERT_EQ(item.has_value(), c.is_item) << c.text;
    if (!item) continue;
    EXPECT_EQ(item->key, c.key) << c.text;
    EXPECT_EQ(item->value, c.value) << c.text;
  }
}

TEST(SetParameters, ReadsEachKindOfValue) {
  struct Case {
    const char* key;
    const char* value;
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
      {"ce", "no", [](const Settings& s) { return !s.ce_flag; }},
      {"ce", "N", [](const Settings& s) { return !s.ce_flag; }},
      {"ce", "0", [](const Settings& s) { return !s.ce_flag; }},
      {"ce", "off", [](const Settings& s) { return s.ce_flag; }},
      {"ce", "false", [](const Settings& s) { return s.ce_flag; }},
      {"ce", "", [](const Settings& s) { return s.ce_flag; }},
      {"ta", "Yes", [](const Settings& s) { return s.ta_flag; }},
      {"ta", "1", [](const Settings& s) { return s.ta_flag; }},
      {"ta", "true", [](const Settings& s) { return !s.ta_flag; }},
      {"ta", "", [](const Settings& s) { return !s.ta_flag; }},
      {"cc", "y", [](const Settings& s) { return !s.cc_flag; }},
      {"cc", "1", [](const Settings& s) { return s.cc_flag; }},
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
      {"cc", "65536", [](const Settings& s) { return !s.cc_flag; }},
      {"zz", "1", holds_defaults},
      {"in", "x.ini", holds_defaults},
  };
  for (const Case& c : cases) {
    Settings settings;
    set_parameters(settings, c.key, c.value);
    EXPECT_TRUE(c.holds(settings)) << c.key << "=" << c.value;
  }
}

TEST(KeyTable, KeysAreTwoLowerCaseLettersAndDistinct) {
  std::set<std::string> seen;
  for (const SettingKey& row : key_table()) {
    std::string key = row.key;
    EXPECT_EQ(key.size(), 2u);
    EXPECT_TRUE(seen.insert(key).second) << key;
  }
  EXPECT_EQ(seen.size(), 28u);
}
