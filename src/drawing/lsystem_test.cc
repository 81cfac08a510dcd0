#include "drawing/lsystem.h"

#include <gtest/gtest.h>

#include "picture.h"
#include "sandbox.h"

namespace {

Lsystem system_of(const char* text) {
  Result<std::optional<Lsystem>> read = read_lsystem(text, "a");
  EXPECT_TRUE(read.ok() && read.value()) << text;
  return read.ok() && read.value() ? *read.value() : Lsystem{};
}

std::string text_of(const LsystemString& string) {
  std::string text;
  for (const LsystemSymbol& s : string) text += s.symbol;
  return text;
}

}  // namespace

TEST(Lsystem, RewritesEachSymbolByItsRulesAtOnce) {
  struct Case {
    const char* text;
    int order;
    const char* string;
  } cases[] = {
      {"a { Angle 6\n Axiom F--F\n F=F+F }", 0, "f--f"},
      {"a { Angle 6\n Axiom F--F\n F=F+F }", 2, "f+f+f+f--f+f+f+f"},
      // A rule's replacement is not rewritten again within the order.
      {"a { Angle 4\n Axiom XY\n X=Y\n Y=X }", 1, "yx"},
      // Two rules of one symbol: their replacements one after the other.
      {"a { Angle 4\n Axiom FX\n X=+F\n X=-F }", 1, "f+f-f"},
      // Numbers belong to their symbol: c's 1 is no symbol '1'.
      {"a { Angle 4\n Axiom C1F1\n 1=G }", 1, "cfg"},
      {"a { Angle 4\n Axiom F\n F= }", 3, ""},
  };
  for (const Case& c : cases) {
    std::optional<LsystemString> string =
        rewritten(system_of(c.text), c.order, 1000);
    ASSERT_TRUE(string) << c.text;
    EXPECT_EQ(text_of(*string), c.string) << c.text << " order " << c.order;
  }
}

TEST(Lsystem, ReadsTheNumbersOfTheSymbolsThatTakeOne) {
  LsystemString s = lsystem_symbols("\\42.5/7@.5@iq4@q9c12<3>300f");
  ASSERT_EQ(s.size(), 9u);
  const double values[] = {42.5, 7, 0.5, 0.5, 3, 12, 3, 300};
  for (int k = 0; k < 8; ++k) {
    EXPECT_TRUE(s[k].takes_number) << k;
    EXPECT_DOUBLE_EQ(s[k].value, values[k]) << k;
  }
  EXPECT_FALSE(s[8].takes_number);
}

TEST(Lsystem, RefusesAStringTooLongToDraw) {
  Lsystem koch = system_of("a { Angle 6\n Axiom F\n F=F+F--F+F }");
  EXPECT_FALSE(rewritten(koch, 5, 1000));
  EXPECT_FALSE(check_lsystem(LsystemRun{koch, 10}));
  std::optional<Error> error = check_lsystem(LsystemRun{koch, 14});
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message,
            "\nThe L-system's string of order 14 is too long to draw: more "
            "than 134217728 steps.\n");
  // A rule that never lengthens the string still takes a step an order.
  Lsystem still = system_of("a { Angle 4\n Axiom F\n F=F }");
  EXPECT_FALSE(check_lsystem(LsystemRun{still, 100000}));
  EXPECT_TRUE(check_lsystem(LsystemRun{still, 2000000000}));
}

// The corners of a square, as Fractint's descendant drew them at 320x240:
// a margin of 3 rows above and below, centred across; the turtle starts
// heading right, + turns it up, and quarter turns come a hair short.
TEST(Lsystem, TurtleGoesFromTheExtentsCentreAcrossTheScreen) {
  Lsystem square = system_of("a { Angle 4\n Axiom C1F+C2F+C3F+C4F }");
  std::vector<TurtleLine> lines = turtle_lines(LsystemRun{square, 0}, 320, 240);
  const TurtleLine expected[] = {{43, 236, 277, 236, 1},
                                 {277, 236, 276, 2, 2},
                                 {276, 2, 42, 3, 3},
                                 {42, 3, 42, 237, 4}};
  ASSERT_EQ(lines.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(lines[k].x1, expected[k].x1) << k;
    EXPECT_EQ(lines[k].y1, expected[k].y1) << k;
    EXPECT_EQ(lines[k].x2, expected[k].x2) << k;
    EXPECT_EQ(lines[k].y2, expected[k].y2) << k;
    EXPECT_EQ(lines[k].color, expected[k].color) << k;
  }
}

// Where a line steps across: the lines of the square above, a steep line
// of Fractint's descendant whose rows come in pairs from its top, and a
// shallow one going down whose tie goes down: a tie takes the pixel with
// the larger coordinate.
TEST(Lsystem, LinesStepAcrossWhereFractintsDescendantDoes) {
  struct Case {
    TurtleLine line;
    int pixels;
    std::pair<int, int> first, last_before_step;
  } cases[] = {
      {{277, 236, 276, 2, 0}, 235, {276, 2}, {276, 118}},
      {{276, 2, 42, 3, 0}, 235, {42, 3}, {159, 3}},
      {{193, 22, 190, 29, 0}, 8, {193, 22}, {193, 23}},
      {{5, 120, 315, 120, 0}, 311, {5, 120}, {315, 120}},
      {{199, 9, 183, 5, 0}, 17, {183, 5}, {184, 5}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> pixels = turtle_line_pixels(c.line);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(c.pixels));
    EXPECT_EQ(pixels.front(), c.first);
    size_t step = 1;
    while (step < pixels.size() && (pixels[step].first == pixels[0].first ||
                                    pixels[step].second == pixels[0].second)) {
      ++step;
    }
    EXPECT_EQ(pixels[step - 1], c.last_before_step) << c.line.x1;
  }
}

// Pictures Fractint's descendant drew at 320x240 of L-systems that turn by
// divisions and by degrees, push and pop, scale and colour, and a coil of
// 1024 lines, shorter each, that cross and overlap: each line's ends and
// pixels as Fractint's, so the whole picture is equal.
TEST(Lsystem, DrawsThePicturesOfFractintsDescendant) {
  struct Case {
    const char* name;
    const char* text;
    int order;
  } cases[] = {
      {"snowflake", "a { Angle 6\n Axiom F--F--F\n F=F+F--F+F }", 3},
      {"weed", "a { Angle 14\n Axiom C10F\n F=F[<3+F]F[>2-F]@.9F }", 4},
      {"spiral", "a { Angle 4\n Axiom C200X\n X=D\\23@.97>1X }", 60},
      {"mixed", "a { Angle 5\n Axiom F|G[+F]!+F-M\\40D/80D@IQ2F }", 0},
      {"coil", "a { Angle 37\n Axiom C3X\n X=X>1F-@.998X }", 10},
  };
  for (const Case& c : cases) {
    std::optional<IndexPicture> drawn = parse_pgm(read_file(source_path(
        std::string("src/drawing/testdata/lsystem_") + c.name + ".pgm")));
    ASSERT_TRUE(drawn) << c.name;
    IndexPicture ours =
        draw_lsystem(LsystemRun{system_of(c.text), c.order}, 320, 240);
    EXPECT_EQ(ours.indices, drawn->indices) << c.name;
  }
}
