/*
 * Checks the help text against the tables it is built from, so that each setting, drawn type and
 * option can be found in it, and then runs the command in a sandbox to see that help and version
 * leave files alone. The searches include line feeds and blanks, so they check the layout as well
 * as the words.
 */
#include "run/usage.h"

#include <gtest/gtest.h>

#include "fractint/drawn_types.h"
#include "sandbox.h"
#include "settings/key_table.h"

TEST(Usage, ListsEverySettingWithItsDefault) {
  std::string text = usage_text();
  for (const SettingKey& row : key_table()) {
    // The line feed before the key and the three blanks after it keep the two letters from
    // matching inside a word of the prose.
    EXPECT_NE(text.find("\n" + std::string(row.key) + "   "), std::string::npos)
        << row.key;
  }
  EXPECT_NE(text.find("\npf   vtx.par   parameter file\n"), std::string::npos);
  // One character of default, eight of padding and one separator make the nine blanks after y.
  EXPECT_NE(text.find("\nce   y         "), std::string::npos);
  EXPECT_NE(text.find("\nta   n         "), std::string::npos);
  EXPECT_NE(text.find("\nyw   1.5       "), std::string::npos);
  EXPECT_NE(text.find("\nnd   20        "), std::string::npos);
  EXPECT_NE(text.find("  10  the view's left edge"), std::string::npos);
  EXPECT_NE(
      text.find("  6   --all, or more than one entry: some views did not"),
      std::string::npos);
}

TEST(Usage, ListsEveryTypeDrawnPointByPoint) {
  std::string text = usage_text();
  for (const DrawnTypeRow& type : drawn_type_rows()) {
    EXPECT_NE(text.find("\n  " + std::string(type.name) + " "),
              std::string::npos)
        << type.name;
  }
}

TEST(Usage, DescribesEveryOption) {
  std::string text = usage_text();
  for (const CommandOption& option : command_options()) {
    EXPECT_NE(text.find("\n  " + option_names(option) + "\n"),
              std::string::npos)
        << option.names[0];
    // The first words of its meaning, on the next line.
    std::string meaning = option.meaning;
    // Takes the meaning up to the first blank at or after position 20, or all of it when there is
    // none, so the piece ends with a whole word.
    EXPECT_NE(text.find("\n      " + meaning.substr(0, meaning.find(' ', 20))),
              std::string::npos)
        << option.names[0];
  }
}

TEST(Usage, HelpAndVersionReadAndWriteNoFile) {
  for (const char* arg : {"--help", "-h", "/?", "--version", "-V"}) {
    Sandbox box;
    box.write("vintarex.ini", "pn=x\n");
    // The option comes after a setting, so it has to take effect from any place on the line.
    RunResult r = box.run({"pn=y", arg});
    EXPECT_EQ(r.status, 0) << arg;
    EXPECT_EQ(r.out.find("VINTAREX.INI"), std::string::npos) << arg;
    EXPECT_EQ(box.files(), std::vector<std::string>{"vintarex.ini"}) << arg;
    if (std::string(arg) == "--version" || std::string(arg) == "-V") {
      // The version is written out here, so a change of kVersion needs this line changed too.
      EXPECT_EQ(r.out, "vintarex 0.5\n");
    } else {
      // The first usage line is 48 characters long, its line feed included.
      EXPECT_EQ(r.out.substr(0, 48),
                "Usage: vintarex [OPTION...] FILE.par [ENTRY...]\n")
          << arg;
    }
  }
}
