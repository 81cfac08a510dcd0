#include "fractint/entry_reader.h"

#include <gtest/gtest.h>

#include "captured_output.h"
#include "sandbox.h"

TEST(ExtractEntry, FollowsTheEntrySyntax) {
  struct Case {
    const char* why;
    const char* file;
    const char* name;
    EntryResult result;
    const char* body;
  } cases[] = {
      {"the example: comments dropped, a join closes up",
       "vtx01 { ; my view\n"
       "  corners=-2.5/1.5/-1.5/1.5 ; whole set\n"
       "  colors=000<30>zzz\\\n"
       "     <20>abc\n"
       "  }\n",
       "vtx01", kEntryFound,
       "  corners=-2.5/1.5/-1.5/1.5 \n  colors=000<30>zzz<20>abc\n  }"},
      {"name cut at a slash", "vtx01/x\na}\n", "vtx01", kEntryFound, "a}"},
      {"name cut at a semicolon", "vtx01;x\na}\n", "vtx01", kEntryFound, "a}"},
      {"name followed directly by a brace", "vtx01{\na}\n", "vtx01",
       kEntryNotFound, ""},
      {"name alone on its line", "vtx01\na}\n", "vtx01", kEntryNotFound, ""},
      {"other letter case", "VTX01 {\na}\n", "vtx01", kEntryNotFound, ""},
      {"indented lines never match", "  vtx01 {\na}\n", "vtx01", kEntryNotFound,
       ""},
      {"an empty name matches an indented line", "x {\n  y\nz}\n", "",
       kEntryFound, "z}"},
      {"the first of two entries", "a {\n1}\na {\n2}\n", "a", kEntryFound,
       "1}"},
      {"items on the name line are not in the text",
       "a { maxiter=5 }\nb {\nmaxiter=7 }\n", "a", kEntryFound,
       "b {\nmaxiter=7 }"},
      {"a backslash before a letter stores the letter", "a {\nx\\y}\n", "a",
       kEntryFound, "xy}"},
      {"a backslash before two line feeds stores the second",
       "a {\nx\\\n\ny}\n", "a", kEntryFound, "x\ny}"},
      {"a semicolon after a backslash is text", "a {\nx\\;y}\n", "a",
       kEntryFound, "x;y}"},
      {"a brace stored through a join ends the body", "a {\nx\\\n  }y\n", "a",
       kEntryFound, "x}"},
      {"characters after the brace are not read", "a {\nx} y\n", "a",
       kEntryFound, "x}"},
      {"the file ends in the body", "a {\nx=1\n", "a", kEntryFound, "x=1\n"},
      {"the file ends in a comment", "a {\nx=1 ; no line end", "a",
       kEntryNotFound, ""},
      {"the file ends after a backslash", "a {\nx=1\\\n", "a", kEntryNotFound,
       ""},
      {"a last name line without line feed", "b {\n}\na {", "a", kEntryNotFound,
       ""},
      {"a long name line is one line",
       "a { ; a comment that runs on well past seventy-nine characters, and "
       "a }further\nx}\n",
       "a", kEntryFound, "x}"},
  };
  for (const Case& c : cases) {
    std::string body = "unchanged";
    EXPECT_EQ(extract_entry(c.file, c.name, &body), c.result) << c.why;
    if (c.result == kEntryFound) {
      EXPECT_EQ(body, c.body) << c.why;
    }
  }
}

TEST(GetParameter, ReadsDosTextFromTheParameterFile) {
  Sandbox box;
  box.write("vtx.par",
            "vtx01 {\r\n  maxiter=9 ; c\r\n  }\r\n\x1a"
            "b {\n");
  Settings s;
  s.parameter_file = box.dir() + "/vtx.par";
  Entry entry;
  CapturedOutput out;
  EXPECT_EQ(get_parameter(s, entry, out.file()), kEntryFound);
  EXPECT_EQ(entry.parameter_text, "  maxiter=9 \n  }");
  EXPECT_EQ(out.text(), "");
}

TEST(GetParameter, ReportsAMissingFileOrEntry) {
  Sandbox box;
  box.write("vtx.par", "other {\n}\n");
  Settings s;
  Entry entry;
  CapturedOutput out;
  s.parameter_file = box.dir() + "/none.par";
  EXPECT_EQ(get_parameter(s, entry, out.file()), kEntryFileNotOpened);
  s.parameter_file = box.dir() + "/vtx.par";
  EXPECT_EQ(get_parameter(s, entry, out.file()), kEntryNotFound);
  EXPECT_EQ(out.text(),
            "\n\nThere was an error in opening " + box.dir() + "/none.par\n\n" +
                "\n\nThe parameter vtx01 was not found in the file " +
                box.dir() + "/vtx.par\n\n");
}
