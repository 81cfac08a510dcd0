/*
 * Pins down what check_settings() refuses, with the exact text of each refusal, and values close
 * to the limits that must pass. Text values go in through set_parameters(), as they do when
 * settings are read; node limits and long names are written straight into the fields, so that the
 * check itself meets them. An accepted value shows as an empty result, a refused one as an error
 * of the kind kUnusableValue.
 */
#include "settings/settings_check.h"

#include <gtest/gtest.h>

#include "settings/key_table.h"

// A float key overflows long before a double does: mm=1e39 becomes infinite, as a float ends near
// 3.4e38, while mm=3e38 still fits. julia and steps are words of the POV-Ray language, and get the
// same message as a bad character. The converter's names are matched by letter case, and vintarex2
// lacks the underscore that would reserve it.
TEST(CheckSettings, RefusesValuesNoConversionCanUse) {
  struct Case {
    const char* key;
    const char* value;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"mm", "nan", "\nThe setting mm is not a finite number\n"},
      {"mm", "1e39", "\nThe setting mm is not a finite number\n"},
      {"wi", "-inf", "\nThe setting wi is not a finite number\n"},
      {"xc", "1e999", "\nThe setting xc is not a finite number\n"},
      {"ph", "INF", "\nThe setting ph is not a finite number\n"},
      {"mm", "3e38", nullptr},
      {"mi", "2147483647", nullptr},
      {"tn", "my-view",
       "\nThe setting tn=my-view is not a POV-Ray identifier\n"},
      {"tn", "julia", "\nThe setting tn=julia is not a POV-Ray identifier\n"},
      {"cn", "a.b", "\nThe setting cn=a.b is not a POV-Ray identifier\n"},
      {"cn", "Fire_2", nullptr},
      {"tn", "steps", "\nThe setting tn=steps is not a POV-Ray identifier\n"},
      // The include file's and vintarex.inc's own names.
      {"tn", "vintarex_color",
       "\nThe setting tn=vintarex_color is one of the converter's own names: "
       "vintarex and the names that begin with vintarex_ are taken\n"},
      {"cn", "vintarex",
       "\nThe setting cn=vintarex is one of the converter's own names: "
       "vintarex and the names that begin with vintarex_ are taken\n"},
      {"tn", "Vintarex_color", nullptr},
      {"cn", "vintarex2", nullptr},
  };
  for (const Case& c : cases) {
    Settings s;
    set_parameters(s, c.key, c.value);
    std::optional<Error> error = check_settings(s);
    // ASSERT_ ends the test on a mismatch, so past this line an error always comes with a message
    // to compare.
    ASSERT_EQ(error.has_value(), c.message != nullptr) << c.key << c.value;
    if (!error) continue;
    EXPECT_EQ(error->failure, Failure::kUnusableValue);
    EXPECT_EQ(error->message, c.message) << c.key << c.value;
  }
}

TEST(CheckSettings, RefusesANodeLimitOutOfRange) {
  // Reading refuses such values; settings built otherwise are checked too.
  struct Case {
    int16_t node_limit;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {1,
       "\nThe setting nd=1 is out of range: a colour map has 2 to 256 "
       "nodes\n"},
      {300,
       "\nThe setting nd=300 is out of range: a colour map has 2 to 256 "
       "nodes\n"},
      {-5,
       "\nThe setting nd=-5 is out of range: a colour map has 2 to 256 "
       "nodes\n"},
      {2, nullptr},
      {256, nullptr},
  };
  for (const Case& c : cases) {
    Settings s;
    // set_parameters() would refuse 1 or 300, so the field is written directly.
    s.node_limit = c.node_limit;
    std::optional<Error> error = check_settings(s);
    ASSERT_EQ(error.has_value(), c.message != nullptr) << c.node_limit;
    if (error) {
      EXPECT_EQ(error->failure, Failure::kUnusableValue);
      EXPECT_EQ(error->message, c.message);
    }
  }
}

TEST(CheckSettings, RefusesIdentifiersPovRayFindsTooLong) {
  Settings s;
  s.pov_colormap_name = std::string(255, 'c');
  EXPECT_FALSE(check_settings(s));
  // The 256th letter is one too many, and the message then gives the length as the reason.
  s.pov_colormap_name += "c";
  std::optional<Error> error = check_settings(s);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->failure, Failure::kUnusableValue);
  EXPECT_EQ(error->message, "\nThe setting cn=" + s.pov_colormap_name +
                                " is not a POV-Ray identifier: it has more "
                                "than 255 characters\n");
}
