#include "fractint/fractal_type.h"

#include <cstdlib>

#include "fractint/entry_item.h"

FractalType read_fractal_type(const std::string& text) {
  FractalType type;
  type.name = item_value(text, "type").value_or(type.name);
  // Fractint's floating-point variants draw the same sets.
  if (type.name == "mandel" || type.name == "mandelfp") {
    type.pattern = Pattern::kMandel;
  } else if (type.name == "julia" || type.name == "juliafp") {
    type.pattern = Pattern::kJulia;
  } else if (type.name == "mandel4" || type.name == "mandel4fp") {
    type.pattern = Pattern::kMandel;
    type.exponent = 4;
  } else if (type.name == "julia4" || type.name == "julia4fp") {
    type.pattern = Pattern::kJulia;
    type.exponent = 4;
  } else {
    type.pattern = Pattern::kOther;
  }
  std::string params = item_value(text, "params").value_or("");
  char* end;
  type.julia_re = std::strtod(params.c_str(), &end);
  if (*end == '/') type.julia_im = std::strtod(end + 1, nullptr);
  return type;
}

FractalType get_fractal_type(const std::string& parameter_text,
                             Messages& messages) {
  FractalType type = read_fractal_type(parameter_text);
  if (type.pattern == Pattern::kOther) {
    messages.push_back("\nThe fractal type " + type.name +
                       " has no POV-Ray pattern: the texture shows the "
                       "Mandelbrot set in this view, not the entry's "
                       "fractal.\n");
  }
  return type;
}
