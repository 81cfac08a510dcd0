#include "fractint/fractal_type.h"

#include <cstdlib>

namespace {

// The position of the item `key` that starts the text or follows white
// space, so that "type=" is not found inside another item's name.
size_t find_item(const std::string& text, const char* key) {
  for (size_t pos = text.find(key); pos != std::string::npos;
       pos = text.find(key, pos + 1)) {
    if (pos == 0 || text[pos - 1] == ' ' || text[pos - 1] == '\n' ||
        text[pos - 1] == '\t') {
      return pos;
    }
  }
  return std::string::npos;
}

// The value of an item: the text after `key` up to a blank, line end or
// '}'; empty when the item is absent.
std::string item_value(const std::string& text, const char* key, bool* found) {
  size_t pos = find_item(text, key);
  *found = pos != std::string::npos;
  if (!*found) return "";
  size_t start = pos + std::char_traits<char>::length(key);
  size_t end = text.find_first_of(std::string(" \n}\t\0", 5), start);
  return text.substr(start, end == std::string::npos ? end : end - start);
}

}  // namespace

FractalType read_fractal_type(const std::string& text) {
  FractalType type;
  bool found;
  std::string name = item_value(text, "type=", &found);
  if (found) type.name = name;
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
  std::string params = item_value(text, "params=", &found);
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
