/*
 * Tests read_lsystem on short texts, asking each time for the entry a. A table covers its three
 * outcomes: an entry read, no such entry, and an error with its exact message. A second test
 * builds texts one past the limits on string length and rule count, so a changed limit shows up in
 * the expected messages.
 */
#include "drawing/lsystem_file.h"

#include <gtest/gtest.h>

TEST(ReadLsystem, ReadsAnEntryOrSaysWhyNot) {
  struct Case {
    const char* text;
    const char* axiom;  // nullptr: no such entry
    int angle;
    size_t rules;
    const char* error;  // nullptr: read
  } cases[] = {
      {"a { ; comment\n  Angle 6\n  Axiom F--F--F\n  F=F+F--F+F\n  }\n",
       "f--f--f", 6, 1, nullptr},
      // Names and words without regard to case; '=' after a keyword, and
      // an empty rule.
      {"b { angle 4 }\nA{\n angle=8;\n AXIOM=FX\n x=-FX++FY-\n F=\n}\n", "fx",
       8, 2, nullptr},
      {"ab { Angle 4\n Axiom F }\n", nullptr, 0, 0, nullptr},
      {"a {\n Angle 4\n Axiom F\n hello world\n }\n", nullptr, 0, 0,
       "the L-system a has a line 4 that is no angle, axiom or rule: hello"},
      {"a {\n Angle 51\n Axiom F\n }\n", nullptr, 0, 0,
       "the L-system a has no angle of 2 to 50 divisions"},
      {"a {\n Axiom F\n }\n", nullptr, 0, 0,
       "the L-system a has no angle of 2 to 50 divisions"},
      {"a {\n Angle 4\n F=FF\n }\n", nullptr, 0, 0,
       "the L-system a has no axiom"},
      {"a {\n Angle 4\n Axiom F\n", nullptr, 0, 0,
       "the L-system a has no closing }"},
  };
  for (const Case& c : cases) {
    Result<std::optional<Lsystem>> system = read_lsystem(c.text, "a");
    if (c.error) {
      ASSERT_FALSE(system.ok()) << c.text;
      EXPECT_EQ(system.error().message, c.error);
      continue;
    }
    ASSERT_TRUE(system.ok()) << c.text;
    // A missing entry is a success that holds nothing, so ok() is true here and only the optional
    // is empty.
    if (!c.axiom) {
      EXPECT_FALSE(system.value()) << c.text;
      continue;
    }
    ASSERT_TRUE(system.value()) << c.text;
    EXPECT_EQ(system.value()->axiom, c.axiom);
    EXPECT_EQ(system.value()->angle, c.angle);
    EXPECT_EQ(system.value()->rules.size(), c.rules);
  }
}

TEST(ReadLsystem, RefusesStringsAndRuleListsPastItsLimits) {
  // The limit counts the characters after F=, so 4097 of them are one too many.
  std::string long_rule = "a {\n Angle 4\n Axiom F\n F=" +
                          std::string(kLongestLsystemString + 1, 'F') + "\n}\n";
  Result<std::optional<Lsystem>> system = read_lsystem(long_rule, "a");
  ASSERT_FALSE(system.ok());
  EXPECT_EQ(system.error().message,
            "the L-system a has a string longer than 4096 characters");
  std::string many = "a {\n Angle 4\n Axiom F\n";
  // The bound is inclusive: 257 rules are written, and the last one is refused before the closing
  // brace is reached.
  for (size_t k = 0; k <= kMostLsystemRules; ++k) many += " F=F\n";
  system = read_lsystem(many + "}\n", "a");
  ASSERT_FALSE(system.ok());
  EXPECT_EQ(system.error().message, "the L-system a has more than 256 rules");
}
