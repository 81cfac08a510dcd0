#include "output/fractint_colors.h"

#include <algorithm>

namespace {

// The value the colour map is looked up with for colour index `index`: the
// centre of the index's share of the map.
std::string map_value(const std::string& index) {
  return "(" + index + " + 0.5) / 256";
}

// Fractint's count n of a pattern value v (v = count / iterations).
std::string count_of_value(const PatternCount& count) {
  std::string col = "floor(v * " + std::to_string(count.iterations) + " + 0.5)";
  if (count.offset == 0) return "max(" + col + ", 1)";
  return col + " + " + std::to_string(count.offset);
}

// The staircase of a log map as a sum of comparisons: the index of count n
// (n >= 1) is the number of rises at or below n.
std::string staircase(const LogMap& map) {
  int constant = 0;
  std::string terms;
  int in_line = 0;
  for (int32_t rise : map.rises) {
    if (rise <= 1) {
      ++constant;
      continue;
    }
    if (rise >= map.maxiter) break;  // no escaped count reaches it
    terms += in_line++ % 6 == 0 ? "\n    + " : " + ";
    terms += "(n >= " + std::to_string(rise) + ")";
  }
  return std::to_string(constant) + terms;
}

// Colour indices of 256 and more wrap into 1 to 255.
std::string wrapped(const std::string& index) {
  return "mod(" + index + " - 1, 255) + 1";
}

// A declaration local to the include file. A file that collects several
// textures declares the same names again, which POV-Ray allows for a
// function only once its name is undefined.
std::string local_function(const std::string& name, const std::string& rest) {
  return "#ifdef (" + name + ") #undef " + name + " #end\n#local " + name +
         " = function" + rest;
}

}  // namespace

PatternCount pattern_count(const FractalType& type, int32_t maxiter) {
  bool same = type.pattern == Pattern::kJulia && type.exponent == 2;
  int offset = same ? 0 : 1;
  int32_t iterations = std::max<int32_t>(maxiter - offset, 1);
  return PatternCount{iterations, offset};
}

std::string color_functions(const std::string& pattern,
                            const PatternCount& count, const ColorRule& rule) {
  std::string text =
      "\n" +
      local_function(kCountFunction, " { pattern { " + pattern + " } }\n");
  std::string inside = map_value(std::to_string(rule.inside_index));
  if (rule.maxiter < 2) {
    // No count escapes: the whole view is inside.
    return text + local_function(kColorFunction, "(v) { " + inside + " }\n");
  }
  std::string index;
  if (rule.log_map) {
    text += local_function(kIndexFunction,
                           "(n) {\n    " + staircase(*rule.log_map) + "\n}\n");
    index = std::string(kIndexFunction) + "(" + count_of_value(count) + ")";
    if (rule.log_map->rises.size() > 255) index = wrapped(index);
  } else if (count.offset == 1) {
    // n - 1 is the pattern's own count.
    index = "mod(floor(v * " + std::to_string(count.iterations) +
            " + 0.5), 255) + 1";
  } else {
    index = wrapped(count_of_value(count));
  }
  return text + local_function(kColorFunction,
                               "(v) {\n    select(v - 1, " + map_value(index) +
                                   ",\n           " + inside + ")\n}\n");
}
