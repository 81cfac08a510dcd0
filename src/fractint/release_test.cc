/*
 * Runs reset items through entry_of and read_release together, checking accepted values and the
 * exact error text.
 */
#include "fractint/release.h"

#include <gtest/gtest.h>

#include "entry_of.h"

TEST(ReadRelease, FromResetItem) {
  // The last two rows show that a longer word containing "reset" does not count as the item.
  const std::pair<const char*, int32_t> cases[] = {
      {"type=mandel corners=-2/1/-1/1", kCurrentRelease},
      {"reset type=julia", 1730},
      {"type=julia\n  reset\n", 1730},
      {"reset}", 1730},
      {"reset=0 type=mandel", 1730},
      {"reset=1960 type=mandel", 1960},
      {"  reset=100", 100},
      {"resetx=5 type=mandel", kCurrentRelease},
      {"3dreset=1900", kCurrentRelease},
  };
  for (auto [text, release] : cases) {
    Result<int32_t> r = read_release(entry_of(text).reset);
    ASSERT_TRUE(r.ok()) << text;
    EXPECT_EQ(r.value(), release) << text;
  }
}

TEST(ReadRelease, RefusesValuesThatAreNoRelease) {
  // The last value is all digits but exceeds int32_t, so it must be refused too.
  for (const char* value : {"abc", "-5", "19.6", "1960x", "99999999999"}) {
    Result<int32_t> r =
        read_release(entry_of(std::string("reset=") + value).reset);
    // Asserted, since the lines below read an error that only a failed result holds.
    ASSERT_FALSE(r.ok()) << value;
    EXPECT_EQ(r.error().failure, Failure::kUnusableValue);
    EXPECT_EQ(r.error().message,
              std::string("\nThe entry's reset=") + value +
                  " cannot be read: reset takes a release number such as "
                  "1960\n");
  }
}
