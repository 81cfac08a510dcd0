/*
 * Checks how an entry's type= and params= become a FractalType, and when a warning is added for a
 * type that the texture replaces. The first two tests read types alone. The last one passes a
 * single Diagnostics through several calls, so its steps depend on their order and on the list
 * being cleared midway.
 */
#include "fractint/fractal_type.h"

#include <gtest/gtest.h>

#include <array>

#include "entry_of.h"

// Pattern and formula are separate answers: a type can have both, a formula only, as manowar has,
// or neither, as lyapunov has. Types without a pattern keep the exponent 2. Names are kept as
// written, so juliafp stays juliafp though it is drawn like julia.
TEST(ReadFractalType, NamesThePatternThatDrawsIt) {
  struct Case {
    const char* text;
    const char* name;
    Pattern pattern;
    int exponent;
    Formula formula;
    // The first two values of params=, whatever the type; 0 where none is given.
    double re, im;
  } cases[] = {
      {"corners=-2/1/-1/1", "mandel", Pattern::kMandel, 2, Formula::kMandel, 0,
       0},
      {"type=mandel params=0/0", "mandel", Pattern::kMandel, 2,
       Formula::kMandel, 0, 0},
      {"  type=julia\n  params=-0.75/0.1 float=y", "julia", Pattern::kJulia, 2,
       Formula::kJulia, -0.75, 0.1},
      {"type=juliafp params=0.3}", "juliafp", Pattern::kJulia, 2,
       Formula::kJulia, 0.3, 0},
      {"type=mandel4", "mandel4", Pattern::kMandel, 4, Formula::kMandel4, 0, 0},
      {"type=julia4 params=0.6/0.55", "julia4", Pattern::kJulia, 4,
       Formula::kJulia4, 0.6, 0.55},
      // No pattern draws the Man-o-war sets, but their formula is known.
      {"type=manowar", "manowar", Pattern::kOther, 2, Formula::kManowar, 0, 0},
      {"type=manowarjfp params=-0.38/-0.02", "manowarjfp", Pattern::kOther, 2,
       Formula::kManowarJ, -0.38, -0.02},
      // Other escape-time types are rows of the table of types.
      {"type=lambda(fn||fn) function=sin", "lambda(fn||fn)", Pattern::kOther, 2,
       Formula::kTable, 0, 0},
      {"3dtype=x type=formula", "formula", Pattern::kOther, 2,
       Formula::kFormula, 0, 0},
      {"3dtype=x type=lyapunov", "lyapunov", Pattern::kOther, 2, Formula::kNone,
       0, 0},
  };
  for (const Case& c : cases) {
    FractalType t = read_fractal_type(entry_of(c.text));
    EXPECT_EQ(t.name, c.name) << c.text;
    EXPECT_EQ(t.pattern, c.pattern) << c.text;
    EXPECT_EQ(t.exponent, c.exponent) << c.text;
    EXPECT_EQ(t.formula, c.formula) << c.text;
    EXPECT_EQ(t.julia_re, c.re) << c.text;
    EXPECT_EQ(t.julia_im, c.im) << c.text;
  }
}

// params= fills P1, P2, ... in order and leaves the later ones 0; without
// it the type's defaults hold.
TEST(ReadFractalType, ParamsAsFractintReadsThem) {
  struct Case {
    const char* text;
    // The first four of the ten parameters, enough to show both defaults and the zeros after the
    // last given value. fn+fn with params=2/0/3 gets 2, 0, 3, 0, while without params= it gets its
    // defaults 1, 0, 1, 0.
    std::array<double, 4> params;
  } cases[] = {
      {"type=julia", {0.3, 0.6, 0, 0}},
      {"type=julia params=0.1", {0.1, 0, 0, 0}},
      {"type=fn+fn", {1, 0, 1, 0}},
      {"type=fn+fn params=2/0/3", {2, 0, 3, 0}},
      {"type=phoenix params=1.1/1/-3", {1.1, 1, -3, 0}},
      {"type=mandel*", {0, 0, 0, 0}},
      {"type=lyapunov params=1/2", {1, 2, 0, 0}},
  };
  for (const Case& c : cases) {
    FractalType t = read_fractal_type(entry_of(c.text));
    for (size_t k = 0; k < c.params.size(); ++k) {
      EXPECT_EQ(t.params[k], c.params[k]) << c.text << " P" << k + 1;
    }
  }
  // The star does not hide the type from the registry: its formula is still found.
  EXPECT_EQ(read_fractal_type(entry_of("type=mandel*")).formula,
            Formula::kMandel);
  // Without params= the pattern's c stays 0, as the default format drew it.
  EXPECT_EQ(read_fractal_type(entry_of("type=julia")).julia_re, 0);
}

// A warning needs both ways of drawing to fail: no usual pattern, and no formula or formulas not
// in use.
TEST(GetFractalType, WarnsWhenTheTextureShowsAnotherFractal) {
  Diagnostics messages;
  EXPECT_EQ(get_fractal_type(entry_of("type=julia params=1/2"), false, messages)
                .pattern,
            Pattern::kJulia);
  // julia has a pattern, so it is silent even with formulas off.
  EXPECT_EQ(texts_of(messages), Messages{});
  // lyapunov has no formula either, so turning formulas on does not help, and the message must not
  // suggest fc=y.
  EXPECT_EQ(get_fractal_type(entry_of("type=lyapunov"), true, messages).name,
            "lyapunov");
  EXPECT_EQ(texts_of(messages),
            Messages{"\nThe fractal type lyapunov has no POV-Ray pattern: the "
                     "texture shows the Mandelbrot set in this view, not the "
                     "entry's fractal.\n"});

  // Fractint's colours write out a Man-o-war orbit, which the pattern
  // cannot draw.
  messages.clear();
  get_fractal_type(entry_of("type=manowarj"), true, messages);
  EXPECT_EQ(texts_of(messages), Messages{});
  // The call before added nothing, so the single message checked below comes from this one, where
  // only formulas_drawn differs.
  get_fractal_type(entry_of("type=manowarj"), false, messages);
  // Stops the test before the list is indexed if it is empty.
  ASSERT_EQ(texts_of(messages).size(), 1u);
  EXPECT_EQ(texts_of(messages)[0],
            "\nThe fractal type manowarj has no POV-Ray pattern: "
            "the texture shows the Mandelbrot set in this view, "
            "not the entry's fractal. fc=y draws it.\n");
}
