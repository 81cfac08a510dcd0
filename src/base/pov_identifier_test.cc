/*
 * Checks the name rules twice over: first against tables of examples, then against POV-Ray itself.
 * The last test gathers words from the installed program, keeps those that the rules accept, and
 * has POV-Ray parse scenes that declare them. Scenes that must fail run beside the one that must
 * pass, each in its own thread, and all share one sandbox folder.
 */
#include "base/pov_identifier.h"

#include <gtest/gtest.h>

#include <future>

#include "povray.h"
#include "povray_words.h"
#include "sandbox.h"

TEST(PovIdentifier, KnowsTheReservedWords) {
  for (const char* word :
       {"aa_level", "julia", "mandel", "green", "red", "x", "default",
        "color_map", "xyz", "yes", "bmp", "exr", "hdr", "steps", "cosh"}) {
    EXPECT_TRUE(is_pov_keyword(word)) << word;
  }
  for (const char* word : {"vtx01", "Red", "grey", "fire", "", "zz"}) {
    EXPECT_FALSE(is_pov_keyword(word)) << word;
  }
}

TEST(PovIdentifier, MakesNamesIdentifiers) {
  struct Case {
    const char* name;
    const char* identifier;
    bool valid;  // the name itself is one
  } cases[] = {
      {"vtx01", "vtx01", true},
      {"Mandel-virus", "Mandel_virus", false},
      {"30,000-Feet", "t_30_000_Feet", false},
      {"Rna?", "Rna_", false},
      {"julia", "t_julia", false},
      {"julia-wrong", "julia_wrong", false},
      {"3dview", "t_3dview", false},
      {"_x", "t__x", true},
      {"", "t_", false},
      // POV-Ray takes the converter's own names; a pigment may not.
      {"vintarex", "t_vintarex", true},
      {"vintarex_color", "t_vintarex_color", true},
      {"vintarex-color", "t_vintarex_color", false},
      {"Vintarex_color", "Vintarex_color", true},
      {"vintarex2", "vintarex2", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pov_identifier(c.name, "t_"), c.identifier) << c.name;
    EXPECT_EQ(is_pov_identifier(c.name), c.valid) << c.name;
    // Whatever the name was, the result must pass the validity test, which ties the two functions
    // together.
    EXPECT_TRUE(is_pov_identifier(pov_identifier(c.name, "t_"))) << c.name;
  }
}

TEST(PovIdentifier, KnowsTheConvertersOwnNames) {
  for (const char* name : {"vintarex", "vintarex_", "vintarex_count",
                           "vintarex_step", "vintarex_tile"}) {
    EXPECT_TRUE(is_converter_name(name)) << name;
  }
  for (const char* name : {"vintare", "vintarex2", "Vintarex", "t_vintarex",
                           "xvintarex_count", ""}) {
    EXPECT_FALSE(is_converter_name(name)) << name;
  }
}

// The last case shows that the prefix counts towards the limit: "t_3" and 255 letters make 258
// characters, so three letters are lost.
TEST(PovIdentifier, NamesLongerThanPovRayTakesAreCut) {
  const std::string longest(255, 'a');
  EXPECT_TRUE(is_pov_identifier(longest));
  EXPECT_FALSE(is_pov_identifier(longest + "a"));
  EXPECT_EQ(pov_identifier(longest + "bc", "t_"), longest);
  EXPECT_EQ(pov_identifier("3" + longest, "t_"), "t_3" + longest.substr(3));
}

// POV-Ray is asked: it must take every word of its own that the list does
// not hold, and refuse the words the list gained from it and a name one
// character too long. Skipped when povray is not installed.
TEST(PovIdentifier, PovRayAgreesWithTheReservedWords) {
  std::string povray = find_povray();
  if (povray.empty()) GTEST_SKIP() << "povray is not on the PATH";
  std::vector<std::string> identifiers;
  for (const std::string& word : povray_words(povray)) {
    if (is_pov_identifier(word)) identifiers.push_back(word);
  }
  // Without a lower bound, an almost empty gathering would let the test pass while proving
  // nothing.
  ASSERT_GT(identifiers.size(), 10000u);  // the gathering found POV-Ray
  // The longest permitted name belongs with the accepted ones; its partner of 256 characters is
  // among the refused.
  identifiers.push_back(std::string(kLongestPovIdentifier, 'a'));
  std::vector<std::string> refused = {"bmp", "exr", "hdr", "steps",
                                      std::string(256, 'a')};

  // Declared before the futures, so it is destroyed after them: a future from std::async waits for
  // its thread, and no run loses its folder early.
  Sandbox box;
  box.write("identifiers.pov", declaration_scene(identifiers));
  std::vector<std::future<int>> runs;
  runs.push_back(std::async(std::launch::async, [&] {
    return first_parse_error_line(povray, box.dir(), "identifiers.pov");
  }));
  // Only the first error of a scene is reported, so each refused name needs a scene to itself.
  for (size_t k = 0; k < refused.size(); ++k) {
    std::string scene = "refused" + std::to_string(k) + ".pov";
    box.write(scene, declaration_scene({refused[k]}));
    // The scene name is captured by value because the loop's string is gone before the thread may
    // read it.
    runs.push_back(std::async(std::launch::async, [&, scene] {
      return first_parse_error_line(povray, box.dir(), scene);
    }));
  }
  int line = runs[0].get();
  // Line n of the scene is taken to declare identifiers[n - 1]; 0 means that no error was found.
  EXPECT_EQ(line, 0) << (line > 0 ? identifiers[line - 1] : "no line")
                     << " is refused by POV-Ray";
  for (size_t k = 0; k < refused.size(); ++k) {
    EXPECT_EQ(runs[k + 1].get(), 1) << refused[k].substr(0, 20);
  }
}
