/*
 * Runs single_run_names() over a table of settings and checks both results of each row: the
 * include file's name and the message about a changed name. The expected message is worked out
 * from the row itself, so a row states only the final name.
 */
#include "run/single_run_names.h"

#include <gtest/gtest.h>

TEST(SingleRunNames, KeepsTheIncludeFileApartFromVintarexInc) {
  struct Case {
    const char* pn;
    const char* ti;
    const char* pp;
    bool wt;
    const char* file;  // as given
  } cases[] = {
      {"vintarex", "", "", true, "vintarex_2.inc"},
      {"vintarex_color", "", "out", true, "vintarex_2.inc"},
      {"VINTAREX", "", "", true, "VINTAREX_2.inc"},
      {"plain", "./Vintarex.INC", "out/", true, "./Vintarex_2.INC"},
      {"plain", "sub/../vintarex.inc", "", true, "sub/../vintarex_2.inc"},
      // Another folder, or no vintarex.inc written: no meeting.
      {"plain", "sub/vintarex.inc", "", true, "sub/vintarex.inc"},
      {"vintarex", "", "", false, "vintarex.inc"},
      {"vintarex1", "", "", true, "vintarex_2.inc"},
      {"vintare", "", "", true, "vintare.inc"},
  };
  for (const Case& c : cases) {
    Settings s;
    s.parameter_name = c.pn;
    s.texture_include_filename = c.ti;
    s.povray_path = c.pp;
    s.write_vintarex_inc = c.wt;
    Messages messages;
    OutputNames names = single_run_names(s, messages);
    EXPECT_EQ(names.texture_include_filename, c.file) << c.pn << " " << c.ti;
    // The name before any change: ti when given, else the first eight characters of pn with .inc.
    // Both vintarex_color and vintarex1 are cut to vintarex, so they meet vintarex.inc, while
    // vintare is too short to.
    std::string wanted =
        c.ti[0] ? c.ti : std::string(c.pn).substr(0, 8) + ".inc";
    Messages said;
    // A row whose name stays as it was expects no message at all.
    if (wanted != c.file) {
      said.push_back("\n" + wanted +
                     " is the file that re-declares the texture (wt=y): the "
                     "include file is " +
                     c.file + " instead.\n");
    }
    EXPECT_EQ(messages, said) << c.pn << " " << c.ti;
  }
}
