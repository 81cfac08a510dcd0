// The manual page the build makes names every setting with its default and
// every option, and man shows it without a warning.
#include "run/manual_page.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "base/version.h"
#include "run/usage.h"
#include "sandbox.h"
#include "settings/key_table.h"

namespace {

// The path of the built page, not its text; each test reads the file itself.
const std::string kPage = VINTAREX_MANUAL_PAGE;

TEST(ManualPage, NamesEverySettingWithItsDefaultAndEveryOption) {
  std::string page = read_file(kPage);
  ASSERT_NE(page, "") << kPage;
  for (const SettingKey& row : key_table()) {
    // The closing newline pins the whole default: without it, a default of 1 would also be found
    // in a tag that ends in 15.
    std::string tag = ".TP\n\\fB" + roff_literal(row.key) + "=\\fR" +
                      roff_literal(setting_default(row)) + "\n";
    EXPECT_NE(page.find(tag), std::string::npos) << tag;
  }
  for (const CommandOption& option : command_options()) {
    for (const char* name : option.names) {
      // The closing font change keeps a short name from being found as the start of a longer one.
      EXPECT_NE(page.find("\\fB" + roff_literal(name) + "\\fR"),
                std::string::npos)
          << name;
    }
  }
  EXPECT_NE(page.find(".TH VINTAREX 1 \"\" \"vintarex " +
                      std::string(kVersion) + "\""),
            std::string::npos);
  for (const char* section :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "SETTINGS", "OPTIONS", "EXIT STATUS",
        "ENVIRONMENT", "FILES", "EXAMPLES", "SEE ALSO"}) {
    EXPECT_NE(page.find("\n.SH " + std::string(section) + "\n"),
              std::string::npos)
        << section;
  }
  for (const char* mark : {"@SETTINGS@", "@OPTIONS@", "@TYPES@", "@VERSION@"}) {
    // A mark that shares its line with other text is not replaced by manual_page(), except for the
    // version's, and would be left here.
    EXPECT_EQ(page.find(mark), std::string::npos) << mark;
  }
}

TEST(ManualPage, TextCannotTurnIntoRoffRequests) {
  struct Case {
    const char* text;
    const char* roff_text;
    const char* roff_literal;
  };
  // A dot inside the line needs no guard, dashes change only in the literal form, and empty text
  // stays empty.
  const Case cases[] = {
      {".inc file", "\\&.inc file", "\\&.inc file"},
      {"'quoted'", "\\&'quoted'", "\\&'quoted'"},
      {"a.b c\\d", "a.b c\\ed", "a.b c\\ed"},
      {"--help -0.5", "--help -0.5", "\\-\\-help \\-0.5"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roff_text(c.text), c.roff_text) << c.text;
    EXPECT_EQ(roff_literal(c.text), c.roff_literal) << c.text;
  }
}

// The status of a row "| N | cause | message |" of the guide's table; empty
// for any other line.
std::string status_of_row(const std::string& line) {
  if (line.compare(0, 2, "| ") != 0) return "";
  size_t end = line.find_first_not_of("0123456789", 2);
  // "| 3 | cause |" has its digits end at 3 and gives "3". An end of 2 means no digit, as in a
  // heading row; npos means the line stops within the digits.
  if (end == 2 || end == std::string::npos || line.compare(end, 2, " |") != 0) {
    return "";
  }
  return line.substr(2, end - 2);
}

TEST(ManualPage, GivesEveryExitStatusOfTheGuide) {
  std::string page = read_file(kPage);
  std::istringstream guide(read_source_file("docs/guide.md"));
  int statuses = 0;
  for (std::string line; std::getline(guide, line);) {
    std::string status = status_of_row(line);
    if (status.empty()) continue;
    ++statuses;
    EXPECT_NE(page.find(".TP\n.B " + status + "\n"), std::string::npos) << line;
  }
  // Without a lower bound the loop would pass on a guide in which no row was recognised.
  EXPECT_GE(statuses, 7);
}

// Colours that end early convert (status 0); only what cannot be decoded
// ends with status 3.
TEST(ManualPage, Status3IsColoursThatCannotBeDecoded) {
  std::string page = read_file(kPage);
  size_t start = page.find(".TP\n.B 3\n");
  ASSERT_NE(start, std::string::npos);
  // The search starts behind this paragraph's own ".TP"; if no other follows, the length is cut to
  // the end of the page.
  std::string status3 = page.substr(start, page.find(".TP", start + 3) - start);
  // The source may break a line inside a phrase, so newlines become spaces before the phrases are
  // looked for.
  for (char& c : status3) {
    if (c == '\n') c = ' ';
  }
  EXPECT_EQ(status3.find("fewer than 256"), std::string::npos) << status3;
  EXPECT_NE(status3.find("Unknown character in encoded color map."),
            std::string::npos)
      << status3;
}

TEST(ManualPage, ManShowsItWithoutWarnings) {
  std::string man = find_program("man");
  if (man.empty()) GTEST_SKIP() << "man is not on the PATH";
  Sandbox box;
  std::vector<std::string> env = current_environment();
  // A fixed width keeps the line breaks independent of the terminal the test runs in.
  env.push_back("MANWIDTH=80");
  std::string out = box.dir() + "/page.txt", err = box.dir() + "/warnings";
  int status =
      run_process(box.dir(), {man, "--warnings", "-l", kPage}, env, out, err);
  EXPECT_EQ(status, 0);
  // Checked besides the status, as man can warn and still end with 0.
  EXPECT_EQ(read_file(err), "");
  // Each setting starts a line of the shown page as key=default.
  std::set<std::string> tags;
  std::istringstream text(read_file(out));
  for (std::string line; std::getline(text, line);) {
    size_t start = line.find_first_not_of(' ');
    if (start != std::string::npos) {
      // Takes the first word of the line; when no space follows, the count is cut to the line's
      // end.
      tags.insert(line.substr(start, line.find(' ', start) - start));
    }
  }
  for (const SettingKey& row : key_table()) {
    // Built from the unescaped key and default, so the escapes of roff_literal() must come out as
    // the characters a user types.
    std::string shown = std::string(row.key) + "=" + setting_default(row);
    EXPECT_EQ(tags.count(shown), 1u) << shown;
  }
}

}  // namespace
