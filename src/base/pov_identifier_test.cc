#include "base/pov_identifier.h"

#include <gtest/gtest.h>

TEST(PovIdentifier, KnowsTheReservedWords) {
  for (const char* word : {"aa_level", "julia", "mandel", "green", "red", "x",
                           "default", "color_map", "xyz", "yes"}) {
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pov_identifier(c.name, "t_"), c.identifier) << c.name;
    EXPECT_EQ(is_pov_identifier(c.name), c.valid) << c.name;
    EXPECT_TRUE(is_pov_identifier(pov_identifier(c.name, "t_"))) << c.name;
  }
}
