/*
 * Checks how entries are found in parameter-file text, how their bodies are collected, and what is
 * reported when a file or an entry is missing. The files are string literals, and read_entry gets
 * its text from a lambda, so no disk is touched. The finding rules are tried first on
 * extract_entry, then through read_entry with its looser matching of case, and last on the two
 * functions that walk a whole file.
 */
#include "fractint/entry_reader.h"

#include <gtest/gtest.h>

#include <map>

// An unindented name needs no '{', only one of the characters that end a first word. A line feed
// is not among them, so "vtx01" alone on its line is not found. The body starts on the line after
// the name, which is why "a { maxiter=5 }" yields the text of the next entry. An indented line
// without a '{' has a first word of length 0, which the empty name matches.
TEST(ExtractEntry, FollowsTheEntrySyntax) {
  struct Case {
    const char* why;
    const char* file;
    const char* name;
    bool found;
    // Compared only when found is true.
    const char* body;
  } cases[] = {
      {"the example: comments dropped, a join closes up",
       "vtx01 { ; my view\n"
       "  corners=-2.5/1.5/-1.5/1.5 ; whole set\n"
       "  colors=000<30>zzz\\\n"
       "     <20>abc\n"
       "  }\n",
       "vtx01", true,
       "  corners=-2.5/1.5/-1.5/1.5 \n  colors=000<30>zzz<20>abc\n  }"},
      {"name cut at a slash", "vtx01/x\na}\n", "vtx01", true, "a}"},
      {"name cut at a semicolon", "vtx01;x\na}\n", "vtx01", true, "a}"},
      {"name followed directly by a brace", "vtx01{\na}\n", "vtx01", true,
       "a}"},
      {"name followed by a tab", "vtx01\t{\na}\n", "vtx01", true, "a}"},
      {"a longer name glued to its brace", "vtx012{\na}\n", "vtx01", false, ""},
      {"a tab-indented name with its brace", "\tvtx01 {\na}\n", "vtx01", true,
       "a}"},
      {"an indented name without a brace", "  vtx01\na}\n", "vtx01", false, ""},
      {"name alone on its line", "vtx01\na}\n", "vtx01", false, ""},
      {"other letter case", "VTX01 {\na}\n", "vtx01", false, ""},
      {"an indented name with its brace", "  vtx01 {\na}\n", "vtx01", true,
       "a}"},
      {"an indented item is no name", "a {\n  vtx01 x\n}\n", "vtx01", false,
       ""},
      {"an empty name matches an indented line", "x {\n  y\nz}\n", "", true,
       "z}"},
      {"the first of two entries", "a {\n1}\na {\n2}\n", "a", true, "1}"},
      {"items on the name line are not in the text",
       "a { maxiter=5 }\nb {\nmaxiter=7 }\n", "a", true, "b {\nmaxiter=7 }"},
      {"a backslash before a letter stores the letter", "a {\nx\\y}\n", "a",
       true, "xy}"},
      {"a backslash before two line feeds stores the second",
       "a {\nx\\\n\ny}\n", "a", true, "x\ny}"},
      {"a semicolon after a backslash is text", "a {\nx\\;y}\n", "a", true,
       "x;y}"},
      {"a brace stored through a join ends the body", "a {\nx\\\n  }y\n", "a",
       true, "x}"},
      {"characters after the brace are not read", "a {\nx} y\n", "a", true,
       "x}"},
      {"the file ends in the body", "a {\nx=1\n", "a", true, "x=1\n"},
      {"the file ends in a comment", "a {\nx=1 ; no line end", "a", false, ""},
      {"the file ends after a backslash", "a {\nx=1\\\n", "a", false, ""},
      {"a last name line without line feed", "b {\n}\na {", "a", false, ""},
      {"a long name line is one line",
       "a { ; a comment that runs on well past seventy-nine characters, and "
       "a }further\nx}\n",
       "a", true, "x}"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> body = extract_entry(c.file, c.name);
    // Stops the test at the first case with the wrong outcome, and names it by its why text.
    ASSERT_EQ(body.has_value(), c.found) << c.why;
    if (body) {
      EXPECT_EQ(*body, c.body) << c.why;
    }
  }
}

TEST(ReadEntry, FindsANameInAnyCaseOrReportsAMissingFileOrEntry) {
  // Any path but the one expected fails, so the lookups below also show that read_entry passes its
  // path on unchanged.
  ReasonedReader read = [](const std::string& path) -> ReadText {
    if (path != "dir/vtx.par") return Unreadable{"Permission denied"};
    return std::string(
        "other {\n}\nvtx01 { ; c\n  maxiter=9 ; c\n  }\n"
        "VTX01 {\n  maxiter=8\n  }\nSpiral {\n  maxiter=7\n  }\n");
  };
  struct Case {
    const char* name;
    const char* found;  // the name as the file writes it
    int32_t maxiter;
  } cases[] = {
      {"vtx01", "vtx01", 9},  // as written, though later
      {"VTX01", "VTX01", 8},
      {"Vtx01", "vtx01", 9},  // the first in any case
      {"spiral", "Spiral", 7},
  };
  // A name as written is tried first, so "VTX01" gets 8 although vtx01 stands earlier. "Vtx01"
  // matches neither exactly and falls back to the first match in any case, which gives 9.
  for (const Case& c : cases) {
    Result<FoundEntry> found = read_entry("dir/vtx.par", c.name, read);
    ASSERT_TRUE(found.ok()) << c.name;
    EXPECT_EQ(found.value().name, c.found);
    // The items are read under the spelling found in the file, not the one asked for.
    EXPECT_EQ(found.value().entry.name, c.found);
    EXPECT_EQ(found.value().entry.maxiter, c.maxiter);
  }

  Result<FoundEntry> no_file = read_entry("dir/none.par", "vtx01", read);
  ASSERT_FALSE(no_file.ok());
  EXPECT_EQ(no_file.error().failure, Failure::kInputMissing);
  EXPECT_EQ(no_file.error().message,
            "\n\nThere was an error in opening dir/none.par\n\n");
  EXPECT_EQ(no_file.error().detail, "dir/none.par: Permission denied\n");

  Result<FoundEntry> no_entry = read_entry("dir/vtx.par", "vtx02", read);
  ASSERT_FALSE(no_entry.ok());
  EXPECT_EQ(no_entry.error().failure, Failure::kInputMissing);
  EXPECT_EQ(no_entry.error().message,
            "\n\nThe parameter vtx02 was not found in the file "
            "dir/vtx.par\n\n");
  // In lower case vtx02 is one letter away from both names, within the two allowed. Equal
  // distances keep file order, so vtx01 comes before VTX01; "other" and "Spiral" are too far away
  // to be shown.
  EXPECT_EQ(no_entry.error().detail,
            "Close names in the file: vtx01 VTX01\n"
            "vintarex --list dir/vtx.par lists every entry.\n");
}

TEST(ListEntries, NamesTheLinesThatOpenAnEntry) {
  // The first line has an empty first word because it starts with ';'. "third;{" counts, since the
  // '{' is looked for in the raw line, even behind a semicolon. "last {" is left out because it
  // has no line feed at its end.
  EXPECT_EQ(list_entries("; a comment {\n"
                         "first { ; the first\n"
                         "  corners=1/2/3/4\n"
                         "  }\n"
                         "\n"
                         "Second_2 {\n"
                         "type=mandel }\n"
                         "third;{\n"
                         "  indented {\n"
                         "glued{\n"
                         "tabbed\t{ ; a comment\n"
                         "last {"),
            (std::vector<std::string>{"first", "Second_2", "third", "indented",
                                      "glued", "tabbed"}));
  // Names that are listed must also be found by extract_entry, or a user could not ask for what
  // the list shows.
  for (const char* name : {"first", "Second_2", "third", "glued", "tabbed"}) {
    EXPECT_TRUE(extract_entry(
        "first {\n}\nSecond_2 {\n}\nthird;{\n}\nglued{\n}\ntabbed\t{\n}\n",
        name))
        << name;
  }
}

// The two "twin" entries show that each body is copied from behind its own name line; a lookup by
// name would give 1 for both.
TEST(ReadEntries, GivesEachEntryItsOwnBody) {
  std::vector<ListedEntry> entries = read_entries(
      "twin {\n  maxiter=1 }\n"
      "other\t{ ; a comment\n  maxiter=2 ; another\n  }\n"
      "twin{\n  maxiter=3 }\n"
      "cut {\n  maxiter=4 ; the file ends in this comment");
  // Must hold before the loop, which uses the same index for the expected names and limits.
  ASSERT_EQ(entries.size(), 4u);
  const std::vector<std::string> names = {"twin", "other", "twin", "cut"};
  // The last value stands for an entry without items: the comment in "cut" has no line feed, so
  // its body is dropped, but the name is still listed.
  const std::vector<std::optional<int32_t>> maxiters = {1, 2, 3, std::nullopt};
  for (size_t k = 0; k < entries.size(); ++k) {
    EXPECT_EQ(entries[k].name, names[k]) << k;
    EXPECT_EQ(entries[k].entry.has_value(), maxiters[k].has_value()) << k;
    if (entries[k].entry) {
      EXPECT_EQ(entries[k].entry->maxiter, maxiters[k]);
    }
  }
  EXPECT_TRUE(read_entries("; only a comment\n").empty());
}
