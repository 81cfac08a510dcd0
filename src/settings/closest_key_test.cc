#include "settings/closest_key.h"

#include <gtest/gtest.h>

TEST(ClosestKey, OneSlipAwayOrHeldInALongerWord) {
  struct Case {
    const char* word;
    const char* key;  // nullptr: none is near enough
  } cases[] = {
      {"pm", "pn"},          // n is next to m; f, p, h are not
      {"PM", "pn"},          // any case
      {"np", "pn"},          // swapped
      {"tb", "tn"},          // b is next to n
      {"fo", nullptr},       // as near to do as to fp
      {"im", "in"},          // the second settings file counts
      {"pn", "pn"},          // a key typed without '='
      {"p1", nullptr},       // pf, pn, pp, ph all one slip away
      {"qq", nullptr},       // nothing near
      {"pname", "pn"},       // its first two letters
      {"--width", "wi"},     // after the dashes
      {"maxiter", "mi"},     // m, then i
      {"corners", nullptr},  // ce and cn both in order
      {"--bogus", nullptr}, {"foo", nullptr}, {"/?x", nullptr},
      {"p", nullptr},       {"", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> key = closest_key(c.word);
    ASSERT_EQ(key.has_value(), c.key != nullptr) << c.word;
    if (key) {
      EXPECT_EQ(*key, c.key) << c.word;
    }
  }
}
