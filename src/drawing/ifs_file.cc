/*
 * Finds a named entry in the text of an IFS file and turns its numbers into maps. entry_start
 * scans line by line for the opening brace and tells plane from space; read_ifs then gathers every
 * number up to the closing brace into one flat list and cuts that list into maps. Line breaks
 * inside an entry therefore carry no meaning. A missing entry is an empty optional, while a
 * malformed one is an error.
 */
#include "drawing/ifs_file.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

Error refused(const std::string& why) {
  return Error{Failure::kInputMissing, why};
}

bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    // The casts matter: tolower is undefined for a negative char other than EOF.
    if (std::tolower(static_cast<unsigned char>(a[k])) !=
        std::tolower(static_cast<unsigned char>(b[k]))) {
      return false;
    }
  }
  return true;
}

bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text of a line without its comment.
std::string without_comment(const std::string& line) {
  // Without a ';' find gives npos, and substr then keeps the whole line.
  return line.substr(0, line.find(';'));
}

// Where the entry `name` opens: the position after its '{', with whether
// its first line says "(3d)"; npos when the text has no such entry.
size_t entry_start(const std::string& text, const std::string& name,
                   bool& three_d) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = without_comment(text.substr(pos, end - pos));
    size_t brace = line.find('{');
    if (brace != std::string::npos) {
      std::string head = line.substr(0, brace);
      size_t first = 0;
      while (first < head.size() && blank(head[first])) ++first;
      size_t last = first;
      // The name ends at a blank or at '(', so "a(3d){" and "a (3d) {" both name the entry a.
      while (last < head.size() && !blank(head[last]) && head[last] != '(') {
        ++last;
      }
      if (same_name(head.substr(first, last - first), name)) {
        std::string rest = head.substr(last);
        for (char& c : rest) {
          c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        three_d = rest.find("(3d)") != std::string::npos;
        // The position is in the whole text, not in the line, so numbers after the brace on the
        // same line are read too. The first matching entry wins.
        return pos + brace + 1;
      }
    }
    pos = end + 1;
  }
  return std::string::npos;
}

}  // namespace

Result<std::optional<IfsMaps>> read_ifs(const std::string& text,
                                        const std::string& name) {
  bool three_d = false;
  size_t start = entry_start(text, name, three_d);
  if (start == std::string::npos) return std::optional<IfsMaps>{};
  // Twelve coefficients and a probability in space, six and a probability in the plane.
  const size_t per_map = three_d ? 13 : 7;
  std::vector<float> numbers;
  size_t pos = start;
  bool closed = false;
  while (pos < text.size() && !closed) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = without_comment(text.substr(pos, end - pos));
    size_t brace = line.find('}');
    if (brace != std::string::npos) {
      // What follows the brace on its line is dropped, as it lies outside the entry.
      line.resize(brace);
      closed = true;
    }
    const char* p = line.c_str();
    while (true) {
      while (blank(*p)) ++p;
      if (*p == '\0') break;
      char* after;
      double value = std::strtod(p, &after);
      // A number must end at a blank or at the end of the line: "1e" parses as 1 and leaves "e",
      // so it is refused.
      if (after == p || !(*after == '\0' || blank(*after))) {
        return refused("the IFS " + name + " holds a word that is no number");
      }
      // Checked before the number is stored, so the list stays bounded: in the plane 256 * 7 =
      // 1792 numbers fit and the next one is refused.
      if (numbers.size() >= per_map * kMostIfsMaps) {
        return refused("the IFS " + name + " has more than " +
                       std::to_string(kMostIfsMaps) + " maps");
      }
      numbers.push_back(static_cast<float>(value));
      p = after;
    }
    pos = end + 1;
  }
  if (!closed) return refused("the IFS " + name + " has no closing }");
  // The empty list needs its own test, since 0 % 7 is 0 and would pass as a whole number of maps.
  if (numbers.empty() || numbers.size() % per_map != 0) {
    return refused("the IFS " + name + " does not hold " +
                   std::to_string(per_map) + " numbers for each of its maps");
  }
  IfsMaps maps;
  for (size_t k = 0; k < numbers.size(); k += per_map) {
    const float* n = &numbers[k];
    if (three_d) {
      IfsMap3d map;
      std::copy(n, n + 12, map.m.begin());
      map.p = n[12];
      maps.space.push_back(map);
    } else {
      maps.plane.push_back(IfsMap{n[0], n[1], n[2], n[3], n[4], n[5], n[6]});
    }
  }
  return std::optional<IfsMaps>{std::move(maps)};
}

// Each row is a, b, c, d, e, f, p; the probabilities 0.01, 0.85, 0.07 and 0.07 add up to 1.
std::vector<IfsMap> fractint_fern() {
  return {{0.0f, 0.0f, 0.0f, 0.16f, 0.0f, 0.0f, 0.01f},
          {0.85f, 0.04f, -0.04f, 0.85f, 0.0f, 1.6f, 0.85f},
          {0.2f, -0.26f, 0.23f, 0.22f, 0.0f, 1.6f, 0.07f},
          {-0.15f, 0.28f, 0.26f, 0.24f, 0.0f, 0.44f, 0.07f}};
}
