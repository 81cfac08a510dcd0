/*
 * Reads a pigment's colouring out of POV-Ray text and computes the colours it gives. The text is
 * first cut into tokens; a search then finds the wanted declaration, and a Reader walks its body,
 * picking out frequency, phase and colour map and stepping over the rest. Any item that does not
 * read as expected makes the whole result nothing. color_at works on the finished PigmentColoring
 * alone and needs no text.
 */
#include "pigment_coloring.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// Splits POV-Ray text into words, numbers and single punctuation characters,
// leaving out // comments.
std::vector<std::string> tokens_of(const std::string& text) {
  std::vector<std::string> tokens;
  size_t i = 0;
  // Signs, points and '#' count as word characters, so "-0.5" and "#declare" are single tokens,
  // while "0.4*2" becomes "0.4", "*" and "2".
  auto word_char = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
           c == '.' || c == '#' || c == '-' || c == '+';
  };
  while (i < text.size()) {
    char c = text[i];
    // Tested before the punctuation case, which would otherwise turn the slashes into tokens and
    // let the commented words through.
    if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (word_char(c)) {
      size_t start = i;
      while (i < text.size() && word_char(text[i])) ++i;
      tokens.push_back(text.substr(start, i - start));
    } else {
      tokens.push_back(std::string(1, c));
      ++i;
    }
  }
  return tokens;
}

// A cursor over the tokens; reads fail softly by returning nothing.
struct Reader {
  // Held by reference, so the token list must outlive the reader.
  const std::vector<std::string>& tokens;
  size_t pos = 0;

  bool at_end() const { return pos >= tokens.size(); }
  // Must not be called at the end; callers test at_end() first.
  const std::string& peek() const { return tokens[pos]; }
  bool accept(const std::string& token) {
    if (at_end() || tokens[pos] != token) return false;
    ++pos;
    return true;
  }
  std::optional<double> number() {
    if (at_end()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(tokens[pos].c_str(), &end);
    // The whole token must be a number: "2x" is refused, and the position stays where it was.
    if (end == tokens[pos].c_str() || *end != '\0') return std::nullopt;
    ++pos;
    return value;
  }
  // A number or a product of numbers.
  std::optional<double> product() {
    std::optional<double> value = number();
    while (value && accept("*")) {
      std::optional<double> factor = number();
      // A "*" with no number after it spoils the whole product rather than ending it early.
      if (!factor) return std::nullopt;
      *value *= *factor;
    }
    return value;
  }
};

// The position just after `#declare name = kind {` for the last such
// declaration; nothing when there is none.
std::optional<size_t> declaration_body(const std::vector<std::string>& tokens,
                                       const std::string& name,
                                       const std::string& kind) {
  std::optional<size_t> found;
  // Written as i + 4 < size so that a list of fewer than five tokens does not underflow the
  // unsigned size. Each match overwrites the one before, which leaves the last declaration.
  for (size_t i = 0; i + 4 < tokens.size(); ++i) {
    if (tokens[i] == "#declare" && tokens[i + 1] == name &&
        tokens[i + 2] == "=" && tokens[i + 3] == kind && tokens[i + 4] == "{")
      found = i + 5;
  }
  return found;
}

// Reads `[ value color rgbf < r, g, b, f > ]` entries up to the closing brace.
std::optional<std::vector<ColorMapEntry>> color_map_entries(Reader& in) {
  std::vector<ColorMapEntry> entries;
  while (in.accept("[")) {
    ColorMapEntry entry;
    std::optional<double> value = in.number();
    if (!value || !in.accept("color")) return std::nullopt;
    if (!in.accept("rgbf") && !in.accept("rgb")) return std::nullopt;
    std::vector<double> channels;
    if (!in.accept("<")) return std::nullopt;
    do {
      std::optional<double> channel = in.number();
      if (!channel) return std::nullopt;
      channels.push_back(*channel);
    } while (in.accept(","));
    // A fourth channel may be present; it is read to keep the cursor in step but not stored.
    if (channels.size() < 3 || !in.accept(">") || !in.accept("]"))
      return std::nullopt;
    entry.value = *value;
    entry.color = {channels[0], channels[1], channels[2]};
    entries.push_back(entry);
  }
  // Consumes the map's closing brace, so the caller's loop does not mistake it for the end of the
  // pigment. A map without entries is refused.
  if (!in.accept("}") || entries.empty()) return std::nullopt;
  return entries;
}

// Reads the body of `color_map { ... }`: entries, or the name of a map
// declared elsewhere in the tokens.
std::optional<std::vector<ColorMapEntry>> color_map_body(Reader& in) {
  if (in.at_end() || in.peek() == "[") return color_map_entries(in);
  std::string name = in.peek();
  std::optional<size_t> body = declaration_body(in.tokens, name, "color_map");
  if (!body) return std::nullopt;
  // The named map lies elsewhere in the tokens, so it gets a cursor of its own.
  Reader declared{in.tokens, *body};
  return color_map_entries(declared);
}

}  // namespace

std::optional<PigmentColoring> read_pigment_coloring(const std::string& text,
                                                     const std::string& name) {
  std::vector<std::string> tokens = tokens_of(text);
  std::optional<size_t> body = declaration_body(tokens, name, "pigment");
  if (!body) return std::nullopt;
  Reader in{tokens, *body};
  PigmentColoring coloring;
  bool have_map = false;
  while (!in.at_end() && in.peek() != "}") {
    if (in.accept("frequency")) {
      std::optional<double> f = in.product();
      if (!f) return std::nullopt;
      coloring.frequency = *f;
    } else if (in.accept("phase")) {
      std::optional<double> p = in.product();
      if (!p) return std::nullopt;
      coloring.phase = *p;
    } else if (in.accept("color_map")) {
      if (!in.accept("{")) return std::nullopt;
      auto map = color_map_body(in);
      if (!map) return std::nullopt;
      coloring.color_map = *map;
      have_map = true;
    } else {
      ++in.pos;  // the pattern, the transformations and their numbers
    }
  }
  // Frequency and phase fall back to their defaults 1 and 0, but a pigment without a colour map
  // has no usable colouring.
  if (!have_map) return std::nullopt;
  return coloring;
}

Color color_at(const PigmentColoring& coloring, double value) {
  double v = value;
  // A frequency of 0 leaves the value as it is: neither phase nor fmod is applied.
  if (coloring.frequency != 0) {
    v = std::fmod(v * coloring.frequency + coloring.phase, 1.00001);
  }
  // fmod keeps the sign of its first argument, so negative results are moved up here: -0.5 -
  // floor(-0.5) = 0.5.
  if (v < 0) v -= std::floor(v);

  const std::vector<ColorMapEntry>& map = coloring.color_map;
  if (map.empty()) return {};
  // Besides holding the end colour, this ensures that v is below the last entry's value, so the
  // search below stops inside the map.
  if (v >= map.back().value) return map.back().color;
  // Finds the first entry whose value is not below v. Where two entries share a value, v equal to
  // it stops at the first of them, giving the lower side of the step.
  size_t next = 0;
  while (v > map[next].value) ++next;
  if (next == 0) return map.front().color;
  const ColorMapEntry& lo = map[next - 1];
  const ColorMapEntry& hi = map[next];
  // The divisor is positive, because lo.value < v <= hi.value after the search, even in a map with
  // repeated values. With entries at 0.25 and 0.5, v = 0.375 gives t = 0.5.
  double t = (v - lo.value) / (hi.value - lo.value);
  return {lo.color.r + t * (hi.color.r - lo.color.r),
          lo.color.g + t * (hi.color.g - lo.color.g),
          lo.color.b + t * (hi.color.b - lo.color.b)};
}
