/*
 * Compares the POV-Ray text made by color_functions() with the expected declarations, once for
 * plain counts, a Julia offset and a view without escapes, and once for a log map.
 */
#include "output/fractint_colors.h"

#include <gtest/gtest.h>

TEST(ColorFunctions, IndexOfEachCountAndOfTheInside) {
  ColorRule plain;
  plain.maxiter = 150;
  plain.inside_index = 0;
  // For example, v = 50/149 gives floor(50.5) = 50, so index 51 and map value 51.5/256; v = 1
  // makes v - 1 no longer negative, and select() takes the inside.
  EXPECT_EQ(color_functions("mandel 149", {149, 1}, plain),
            "\n#ifdef (vintarex_count) #undef vintarex_count #end\n"
            "#local vintarex_count = function { pattern { mandel 149 } }\n"
            "#ifdef (vintarex_color) #undef vintarex_color #end\n"
            "#local vintarex_color = function(v) {\n"
            "    select(v - 1, (mod(floor(v * 149 + 0.5), 255) + 1 + 0.5) / "
            "256,\n"
            "           (0 + 0.5) / 256)\n"
            "}\n");
  // A Julia count of 0 is Fractint's 1.
  EXPECT_NE(color_functions("julia <0, 1>, 150", {150, 0}, plain)
                .find("(mod(max(floor(v * 150 + 0.5), 1) - 1, 255) + 1 + 0.5)"),
            std::string::npos);
  // With maxiter below 2 no count can escape, so the colour function ignores v.
  ColorRule none = plain;
  none.maxiter = 1;
  none.inside_index = 7;
  EXPECT_EQ(color_functions("mandel 1", {1, 1}, none),
            "\n#ifdef (vintarex_count) #undef vintarex_count #end\n"
            "#local vintarex_count = function { pattern { mandel 1 } }\n"
            "#ifdef (vintarex_color) #undef vintarex_color #end\n"
            "#local vintarex_color = function(v) { (7 + 0.5) / 256 }\n");
}

TEST(ColorFunctions, ALogMapIsAStaircase) {
  ColorRule rule;
  rule.maxiter = 1000;
  // Counts run from 1 to 999, so the rise at 1 becomes the constant and the one at 1000 is left
  // out; count 6 gives 1 + 1 + 1 = 3.
  rule.log_map = LogMap{1000, {1, 2, 5, 9, 1000}, 4};
  std::string text = color_functions("mandel 999", {999, 1}, rule);
  EXPECT_NE(text.find("#ifdef (vintarex_index) #undef vintarex_index #end\n"
                      "#local vintarex_index = function(n) {\n"
                      "    1\n"
                      "    + (n >= 2) + (n >= 5) + (n >= 9)\n}\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("(vintarex_index(floor(v * 999 + 0.5) + 1) + 0.5) / 256"),
            std::string::npos)
      << text;
}
