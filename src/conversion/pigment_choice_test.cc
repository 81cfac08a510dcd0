#include "conversion/pigment_choice.h"

#include <gtest/gtest.h>

#include "entry_of.h"
#include "fractint/coloring_options.h"

TEST(PatternCount, FractintCountsOneHigherButForJulia) {
  struct Case {
    const char* type;
    int32_t maxiter;
    int32_t iterations;
    int offset;
  } cases[] = {
      {"type=mandel", 150, 149, 1},
      {"type=mandel4", 150, 149, 1},
      {"type=julia4", 150, 149, 1},
      {"type=julia", 150, 150, 0},
      {"type=lambda", 150, 149, 1},
      {"type=mandel", 1, 1, 1},
      // mi= can set the lowest int32; the pattern still counts once.
      {"type=mandel", INT32_MIN, 1, 1},
  };
  for (const Case& c : cases) {
    PatternCount count =
        pattern_count(read_fractal_type(entry_of(c.type)), c.maxiter);
    EXPECT_EQ(count.iterations, c.iterations) << c.type;
    EXPECT_EQ(count.offset, c.offset) << c.type;
  }
}

TEST(FractintDrawing, ThePatternWhereItEscapesAsFractintDoes) {
  struct Case {
    const char* items;
    Drawing drawing;
  } cases[] = {
      {"type=mandel", Drawing::kPatternCount},
      {"type=julia params=0.3/0.5 inside=7 logmap=yes", Drawing::kPatternCount},
      {"type=mandel outside=real", Drawing::kPatternEscape},
      {"type=julia params=0.3/0.5 decomp=256", Drawing::kPatternEscape},
      {"type=mandel potential=255/400/0", Drawing::kPatternEscape},
      {"type=mandel potential=255/400/4", Drawing::kPatternEscape},
      // The quartic patterns escape after z^4 + c, where Fractint may
      // escape at z^2 already: right counts, another z.
      {"type=mandel4 outside=77", Drawing::kPatternEscape},
      {"type=julia4 outside=summ", Drawing::kWrittenOut},
      {"type=mandel potential=255/400/100", Drawing::kWrittenOut},
      {"type=mandel bailout=16", Drawing::kWrittenOut},
      {"type=julia bailoutest=or", Drawing::kWrittenOut},
      {"type=mandel params=0.1/0", Drawing::kWrittenOut},
      {"type=manowarj", Drawing::kWrittenOut},
      // Another type of the table is written out; one not in it is drawn
      // as the Mandelbrot set.
      {"type=lambda outside=real params=1/0.4", Drawing::kWrittenOut},
      {"type=lyapunov outside=real", Drawing::kPatternEscape},
      {"type=lyapunov bailout=9", Drawing::kWrittenOut},
      // An inverted pixel is no pattern's.
      {"type=mandel invert=1/0/0", Drawing::kWrittenOut},
      // Nor is a colouring that follows the orbit along the way.
      {"type=julia params=0.3/0.5 inside=bof60", Drawing::kWrittenOut},
      {"type=mandel outside=tdis", Drawing::kWrittenOut},
      {"type=mandel distest=1/20", Drawing::kWrittenOut},
      {"type=mandel periodicity=-1", Drawing::kWrittenOut},
      {"type=julia finattract=yes", Drawing::kWrittenOut},
      // finattract=yes changes nothing of a Mandelbrot set.
      {"type=mandel finattract=yes", Drawing::kPatternCount},
  };
  for (const Case& c : cases) {
    ColorRule rule =
        color_rule(read_coloring_options(entry_of(c.items)).value(), 150);
    EXPECT_EQ(fractint_drawing(read_fractal_type(entry_of(c.items)), rule),
              c.drawing)
        << c.items;
  }
}

// Only the julia pattern computes the orbit to the bit, and only a test of
// |z|² from 4 up escapes nowhere inside it.
TEST(InsidePattern, TheJuliaPatternWhereItsInsideNeverEscapes) {
  struct Case {
    const char* items;
    int32_t maxiter;
    int32_t iterations;  // 0 for none
  } cases[] = {
      {"type=julia params=-0.8/0.156 bailout=16", 256, 257},
      {"type=julia params=-0.8/0.156 bailout=16 inside=0", 400, 401},
      // Beyond 400 steps the pattern costs more than the period check.
      {"type=julia params=-0.8/0.156 bailout=16", 401, 0},
      {"type=julia params=-0.8/0.156 bailout=3", 256, 0},
      {"type=julia params=-0.8/0.156 bailout=16 bailoutest=real", 256, 0},
      {"type=julia params=-0.8/0.156 bailout=16 invert=1/0/0", 256, 0},
      {"type=julia4 params=-0.8/0.156 bailout=16", 256, 0},
      // A point that never escapes is not always the inside's colour.
      {"type=julia params=-0.8/0.156 bailout=16 periodicity=-1", 256, 0},
      {"type=julia params=-0.8/0.156 bailout=16 finattract=y", 256, 0},
      {"type=julia params=-0.8/0.156 bailout=16 inside=bof60", 256, 0},
      {"type=mandel bailout=16", 256, 0},
      {"type=lambda params=0.85/0.6", 256, 0},
  };
  for (const Case& c : cases) {
    ColorRule rule =
        color_rule(read_coloring_options(entry_of(c.items)).value(), c.maxiter);
    std::optional<PovPattern> pattern =
        inside_pattern(read_fractal_type(entry_of(c.items)), rule);
    EXPECT_EQ(pattern ? pattern->iterations : 0, c.iterations) << c.items;
    if (pattern) {
      EXPECT_TRUE(pattern->julia) << c.items;
    }
  }
}
