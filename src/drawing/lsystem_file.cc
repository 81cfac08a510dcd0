/*
 * Finds one named entry in the text of an L-system file and gathers its angle, axiom and rules
 * into an Lsystem, or returns an error that says what is wrong. A first pass looks for the line
 * that opens the entry. From there each line loses its comment and whatever follows a closing
 * brace, is split into words and goes to an EntryReader, which keeps the values between lines.
 * What only the whole entry can show, such as a missing angle, is checked after the last line.
 */
#include "drawing/lsystem_file.h"

#include <cctype>
#include <cstdlib>

namespace {

Error refused(const std::string& why) {
  return Error{Failure::kInputMissing, why};
}

std::string lower(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// Counting the carriage return as a blank keeps it out of the last word of lines that end in CR
// LF.
bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The words of a line without its comment; '=' separates words as blanks
// do, except as the second character of a rule.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> found;
  std::string text = line.substr(0, line.find(';'));
  size_t pos = 0;
  while (true) {
    while (pos < text.size() && blank(text[pos])) ++pos;
    if (pos >= text.size()) return found;
    size_t end = pos;
    while (end < text.size() && !blank(text[end])) ++end;
    found.push_back(text.substr(pos, end - pos));
    pos = end;
  }
}

// Where the entry `name` opens: the position after its '{'; npos when the
// text has no such entry.
size_t entry_start(const std::string& text, const std::string& name) {
  const std::string wanted = lower(name);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    line = line.substr(0, line.find(';'));
    size_t brace = line.find('{');
    if (brace != std::string::npos) {
      std::vector<std::string> head = words(line.substr(0, brace));
      // Exactly one word may stand before the brace, and the first entry that fits wins. The cuts
      // only shorten the line's end, so an index in it plus pos is a position in the text: A{ on a
      // line starting at 14 gives 16.
      if (head.size() == 1 && lower(head[0]) == wanted) return pos + brace + 1;
    }
    pos = end + 1;
  }
  return std::string::npos;
}

struct EntryReader {
  const std::string& name;
  Lsystem system;
  bool has_angle = false, has_axiom = false;

  // Reads one line's words; an error says why the line is none of an
  // angle, an axiom or a rule.
  std::optional<Error> line(const std::vector<std::string>& w, int number) {
    if (w.empty()) return std::nullopt;
    std::string first = lower(w[0]);
    std::string rest = w.size() > 1 ? lower(w[1]) : "";
    size_t equals = first.find('=');
    std::string keyword = first.substr(0, equals);
    // An = at index 1 marks a rule, so only a later one parts a keyword from its value: angle=8
    // gives angle and 8.
    if (equals != std::string::npos && equals > 1) {
      rest = first.substr(equals + 1);
    }
    if (keyword == "angle") {
      // atoi gives 0 for a word that holds no number, which the range check in read_lsystem
      // refuses.
      system.angle = std::atoi(rest.c_str());
      has_angle = true;
    } else if (keyword == "axiom") {
      if (rest.size() > kLongestLsystemString) return too_long();
      system.axiom = rest;
      has_axiom = !rest.empty();
    } else if (equals == 1) {
      // An = at index 1 means at least two characters, so the subtraction cannot wrap; f= gives 0,
      // an empty replacement.
      if (first.size() - 2 > kLongestLsystemString) return too_long();
      if (system.rules.size() >= kMostLsystemRules) {
        return refused("the L-system " + name + " has more than " +
                       std::to_string(kMostLsystemRules) + " rules");
      }
      system.rules.push_back(LsystemRule{first[0], first.substr(2)});
    } else {
      return refused("the L-system " + name + " has a line " +
                     std::to_string(number) + " that is no angle, axiom or " +
                     "rule: " + w[0]);
    }
    return std::nullopt;
  }

  Error too_long() const {
    return refused("the L-system " + name + " has a string longer than " +
                   std::to_string(kLongestLsystemString) + " characters");
  }
};

}  // namespace

Result<std::optional<Lsystem>> read_lsystem(const std::string& text,
                                            const std::string& name) {
  size_t pos = entry_start(text, name);
  if (pos == std::string::npos) return std::optional<Lsystem>{};
  EntryReader reader{name, {}};
  bool closed = false;
  for (int number = 1; pos <= text.size() && !closed; ++number) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    line = line.substr(0, line.find(';'));
    size_t brace = line.find('}');
    if (brace != std::string::npos) {
      line.resize(brace);
      closed = true;
    }
    if (std::optional<Error> error = reader.line(words(line), number)) {
      return *error;
    }
    pos = end + 1;
  }
  if (!closed) return refused("the L-system " + name + " has no closing }");
  if (!reader.has_angle || reader.system.angle < 2 ||
      reader.system.angle > 50) {
    return refused("the L-system " + name +
                   " has no angle of 2 to 50 divisions");
  }
  if (!reader.has_axiom) {
    return refused("the L-system " + name + " has no axiom");
  }
  return std::optional<Lsystem>{std::move(reader.system)};
}
