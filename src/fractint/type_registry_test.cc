/*
 * Checks how type names are turned into types: first the lookup of a name as type= writes it, then
 * the choice of a drawn type for a whole entry, and last the table of drawn types itself. The
 * first two tests go from text through the lookup to its result, while the third walks the table
 * and asks the lookup by type to lead back to the same row.
 */
#include "fractint/type_registry.h"

#include <gtest/gtest.h>

#include "entry_of.h"

// A name may carry one trailing star, reported in starred, or an "fp" suffix. Only the last star
// is taken off, so "fn*z+z*" finds the row "fn*z+z". The suffix counts only where the type has
// such a form: "mandelfp" finds mandel, but "lambdafp" is unknown although lambda has a row.
TEST(FindType, ByNameAsFractintMatchesIt) {
  struct Case {
    const char* name;
    TypeKind kind;
    const char* row;  // the escape-time row's name, or nullptr
    std::optional<DrawnType> drawn;
    bool starred;
  } cases[] = {
      {"mandel", TypeKind::kEscapeTime, "mandel", std::nullopt, false},
      {"julia*", TypeKind::kEscapeTime, "julia", std::nullopt, true},
      {"mandelfp", TypeKind::kEscapeTime, "mandel", std::nullopt, false},
      {"manowarjfp", TypeKind::kEscapeTime, "manowarj", std::nullopt, false},
      {"lambdafp", TypeKind::kUnknown, nullptr, std::nullopt, false},
      {"fn*z+z", TypeKind::kEscapeTime, "fn*z+z", std::nullopt, false},
      {"fn*z+z*", TypeKind::kEscapeTime, "fn*z+z", std::nullopt, true},
      {"formula", TypeKind::kFormula, nullptr, std::nullopt, false},
      {"formulafp", TypeKind::kFormula, nullptr, std::nullopt, false},
      {"formula*", TypeKind::kFormula, nullptr, std::nullopt, true},
      {"icons", TypeKind::kDrawn, nullptr, DrawnType::kIcons, false},
      {"kamtorusfp", TypeKind::kDrawn, nullptr, DrawnType::kKamtorus, false},
      {"bif=sinpi", TypeKind::kDrawn, nullptr, DrawnType::kBifSetSinPi, false},
      {"passes=o", TypeKind::kUnknown, nullptr, std::nullopt, false},
      {"nosuch", TypeKind::kUnknown, nullptr, std::nullopt, false},
      {"", TypeKind::kUnknown, nullptr, std::nullopt, false},
  };
  for (const Case& c : cases) {
    TypeInfo info = find_type(c.name);
    EXPECT_EQ(info.kind, c.kind) << c.name;
    // A missing row and an expected nullptr both become "", so no string is built from a null
    // pointer.
    EXPECT_EQ(info.row ? std::string(info.row->name) : "", c.row ? c.row : "")
        << c.name;
    EXPECT_EQ(info.drawn, c.drawn) << c.name;
    EXPECT_EQ(info.starred, c.starred) << c.name;
  }
}

TEST(EntryDrawnType, ItsTypeElseOrbitPictures) {
  EXPECT_EQ(entry_drawn_type(entry_of("TYPE=Icons")), DrawnType::kIcons);
  EXPECT_EQ(entry_drawn_type(entry_of("type=julia passes=O")),
            DrawnType::kOrbits);
  // A drawn type wins over passes=o, which decides only for types such as julia that are not
  // drawn.
  EXPECT_EQ(entry_drawn_type(entry_of("type=icons passes=o")),
            DrawnType::kIcons);
  EXPECT_EQ(entry_drawn_type(entry_of("type=julia passes=1")), std::nullopt);
}

TEST(DrawnTypeRows, EveryTypeHasOneRowOfItsOwn) {
  std::vector<std::string> names;
  for (const DrawnTypeRow& row : drawn_type_rows()) {
    // Compares addresses, so a second row with the same type fails: the lookup can lead back to
    // only one of them.
    EXPECT_EQ(&drawn_type_row(row.type), &row) << row.name;
    // The count comes before push_back, or each name would find itself.
    EXPECT_EQ(std::count(names.begin(), names.end(), row.name), 0) << row.name;
    names.push_back(row.name);
    EXPECT_LT(row.window[0], row.window[1]) << row.name;
    EXPECT_LT(row.window[2], row.window[3]) << row.name;
  }
}
