#include "settings/closest_key.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "settings/key_table.h"

namespace {

std::vector<std::string> all_keys() {
  std::vector<std::string> keys;
  for (const SettingKey& row : key_table()) keys.push_back(row.key);
  keys.push_back("in");
  return keys;
}

// Where a key sits on a QWERTY keyboard: its row and its distance from the
// left edge in key widths, the rows staggered as they are.
bool key_position(char c, int& row, double& x) {
  static const char* const kRows[] = {"1234567890", "qwertyuiop", "asdfghjkl",
                                      "zxcvbnm"};
  static const double kStagger[] = {0.0, 0.5, 0.75, 1.25};
  for (row = 0; row < 4; ++row) {
    const char* at = std::strchr(kRows[row], c);
    if (c != '\0' && at != nullptr) {
      x = kStagger[row] + static_cast<double>(at - kRows[row]);
      return true;
    }
  }
  return false;
}

bool are_neighbours(char a, char b) {
  int row_a, row_b;
  double x_a, x_b;
  if (!key_position(a, row_a, x_a) || !key_position(b, row_b, x_b)) {
    return false;
  }
  double dx = std::fabs(x_a - x_b);
  if (row_a == row_b) return dx == 1.0;
  return std::abs(row_a - row_b) == 1 && dx < 1.0;
}

// How far apart two two-letter words are for a typing hand: 0 the same,
// 0.5 a neighbouring key, 0.75 two letters swapped, 1 another key, 2 more.
double slip(const std::string& a, const std::string& b) {
  if (a == b) return 0.0;
  if (a[0] == b[1] && a[1] == b[0]) return 0.75;
  for (int k = 0; k < 2; ++k) {
    if (a[1 - k] == b[1 - k]) return are_neighbours(a[k], b[k]) ? 0.5 : 1.0;
  }
  return 2.0;
}

std::optional<std::string> nearest_of_two_letters(const std::string& word) {
  std::optional<std::string> best;
  double best_slip = 1.5;  // a single slip at most
  bool tied = false;
  for (const std::string& key : all_keys()) {
    double d = slip(word, key);
    if (d < best_slip) {
      best = key;
      best_slip = d;
      tied = false;
    } else if (d == best_slip) {
      tied = true;
    }
  }
  if (tied) return std::nullopt;
  return best;
}

std::optional<std::string> held_in_longer_word(const std::string& word) {
  std::vector<std::string> keys = all_keys();
  for (const std::string& key : keys) {
    if (word.compare(0, 2, key) == 0) return key;
  }
  std::optional<std::string> found;
  for (const std::string& key : keys) {
    if (key[0] != word[0] || word.find(key[1], 1) == std::string::npos) {
      continue;
    }
    if (found) return std::nullopt;
    found = key;
  }
  return found;
}

}  // namespace

std::optional<std::string> closest_key(const std::string& word) {
  std::string w =
      word.substr(std::min(word.find_first_not_of("-/"), word.size()));
  for (char& c : w) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (w.size() == 2) return nearest_of_two_letters(w);
  if (w.size() > 2) return held_in_longer_word(w);
  return std::nullopt;
}
