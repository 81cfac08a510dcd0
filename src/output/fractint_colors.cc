#include "output/fractint_colors.h"

#include <algorithm>

#include "output/escape_functions.h"
#include "output/local_declaration.h"
#include "output/number_format.h"
#include "output/written_iteration.h"

namespace {

// Fractint's count n of a pattern value v (v = count / iterations).
std::string count_of_value(const PatternCount& count) {
  std::string col = "floor(v * " + std::to_string(count.iterations) + " + 0.5)";
  if (count.offset == 0) return "max(" + col + ", 1)";
  return col + " + " + std::to_string(count.offset);
}

// Colour indices of 256 and more wrap into 1 to 255.
std::string wrapped(const std::string& index) {
  return "mod(" + index + " - 1, 255) + 1";
}

// The declaration of a function that reads the pattern.
std::string pattern_function(const std::string& name,
                             const std::string& pattern) {
  return local_declaration(name, "function { pattern { " + pattern + " } }");
}

// A part of the escaping z from the pattern: `exterior` gives it (negative
// values come back as their fraction above the next lower whole number),
// `squared` its square. Where the fraction cannot be told from a value
// below 1, the square says: the value is positive when it is its own
// magnitude.
std::string escaping_part(const std::string& name, const std::string& pattern,
                          int exterior, int squared) {
  const std::string a = "vintarex_a", m = "vintarex_v";
  std::string text = pattern_function(
      name + "_of",
      pattern + " exterior " + std::to_string(exterior) + ", 1 frequency 0");
  text += pattern_function(
      name + "_squared",
      pattern + " exterior " + std::to_string(squared) + ", 1 frequency 0");
  text += local_function(
      name + "_signed", a + ", " + m,
      "select(" + a + " - " + m + ", -" + m + ", " + a + ", -" + m + ")");
  std::string check =
      name + "_signed(" + a + ", sqrt(" + name + "_squared(x, y, z)))";
  text += local_function(name + "_from", a + ", x, y, z",
                         "select(" + a + " - 1, " + check + ",\n           " +
                             check + ", " + a + ")");
  return text +
         local_function(name, "x, y, z",
                        name + "_from(" + name + "_of(x, y, z), x, y, z)");
}

ColorFunctions escape_from_pattern(const std::string& pattern,
                                   const PatternCount& count,
                                   const ColorRule& rule, double c_re,
                                   double c_im) {
  EscapeFunctions escape = escape_functions(rule);
  std::string text = "\n" + escape.declarations;
  text += pattern_function(kCountFunction, pattern);
  std::string real = "0", imag = "0";
  if (colours_by_escaping_z(rule)) {
    text += escaping_part("vintarex_real", pattern, 2, 4);
    text += escaping_part("vintarex_imag", pattern, 3, 5);
    real = "vintarex_real(x, y, z)";
    imag = "vintarex_imag(x, y, z)";
  }
  const std::string n = kCountParameter, x = kRealParameter, y = kImagParameter;
  std::string col =
      "floor(vintarex_v * " + std::to_string(count.iterations) + " + 0.5)";
  std::string escaped;
  if (count.offset == 0) {
    // The pattern's count 0 is an escape at z1, which Fractint's general
    // loop colours as an escape at count 1; its other loop tests z2 first,
    // which then escapes too (for |c| up to 2).
    std::string first =
        rule.general_loop
            ? std::string(kEscapedFunction) + "(1, " + x + ", " + y + ")"
            : std::string(kEscapedFunction) + "(1, " + x + " * " + x + " - " +
                  y + " * " + y + " + " + exact_to_string(c_re) + ", 2 * " + x +
                  " * " + y + " + " + exact_to_string(c_im) + ")";
    text += local_function("vintarex_julia", n + ", " + x + ", " + y,
                           "select(" + n + " - 0.5, " + first +
                               ",\n           " + kEscapedFunction + "(" + n +
                               ", " + x + ", " + y + "))");
    escaped = "vintarex_julia(" + col + ", " + real + ", " + imag + ")";
  } else {
    escaped = std::string(kEscapedFunction) + "(" + col + " + " +
              std::to_string(count.offset) + ", " + real + ", " + imag + ")";
  }
  text +=
      local_function(kColorFunction, "vintarex_v, x, y, z",
                     "select(vintarex_v - 1, " + escaped + ",\n           " +
                         map_value(std::to_string(rule.inside_index)) + ")");
  return ColorFunctions{text, std::string(kColorFunction) + "(" +
                                  kCountFunction + "(x, y, z), x, y, z)"};
}

}  // namespace

std::string color_functions(const std::string& pattern,
                            const PatternCount& count, const ColorRule& rule) {
  std::string text = "\n" + pattern_function(kCountFunction, pattern);
  std::string inside = map_value(std::to_string(rule.inside_index));
  if (rule.maxiter < 2) {
    // No count escapes: the whole view is inside.
    return text +
           local_declaration(kColorFunction, "function(v) { " + inside + " }");
  }
  std::string index;
  if (rule.log_map) {
    text += local_function(kIndexFunction, "n", staircase(*rule.log_map, "n"));
    index = std::string(kIndexFunction) + "(" + count_of_value(count) + ")";
    if (rule.log_map->rises.size() > 255) index = wrapped(index);
  } else if (count.offset == 1) {
    // n - 1 is the pattern's own count.
    index = "mod(floor(v * " + std::to_string(count.iterations) +
            " + 0.5), 255) + 1";
  } else {
    index = wrapped(count_of_value(count));
  }
  return text + local_function(kColorFunction, "v",
                               "select(v - 1, " + map_value(index) +
                                   ",\n           " + inside + ")");
}

ColorFunctions pattern_colour_functions(const std::string& pattern,
                                        const PatternCount& count,
                                        const ColorRule& rule,
                                        bool reads_escape, double c_re,
                                        double c_im) {
  if (reads_escape)
    return escape_from_pattern(pattern, count, rule, c_re, c_im);
  return ColorFunctions{
      color_functions(pattern, count, rule),
      std::string(kColorFunction) + "(" + kCountFunction + "(x, y, z))"};
}

ColorFunctions orbit_colour_functions(
    const Orbit* orbit, const IterationPlan& plan, const ColorRule& rule,
    const std::optional<std::string>& inside_by) {
  WrittenIteration written =
      orbit ? written_iteration(*orbit, rule, plan) : inside_everywhere(rule);
  ColorFunctions colors{"\n" + written.declarations,
                        std::string(kPointFunction) + "(x, y, z)"};
  if (orbit && inside_by) {
    // The pattern gives 1 inside, a count below maxiter over maxiter else.
    colors.declarations += pattern_function(kInsidePatternFunction, *inside_by);
    colors.pigment_function =
        "select(" + std::string(kInsidePatternFunction) + "(x, y, z) - 1, " +
        colors.pigment_function + ", " +
        map_value(std::to_string(rule.inside_index)) + ")";
  }
  return colors;
}
