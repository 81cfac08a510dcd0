#include "fractint/entry_names.h"

#include <algorithm>

#include "base/edit_distance.h"

namespace {

constexpr size_t kMostShown = 5;

// Longer names are compared with none: a name read from a hostile file may
// be a megabyte long, and distances cost the product of the two lengths.
constexpr size_t kLongestCompared = 64;

std::string lower_case(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

bool same_entry_name(const std::string& a, const std::string& b) {
  return a.size() == b.size() && lower_case(a) == lower_case(b);
}

std::optional<size_t> find_entry_name(const std::vector<std::string>& names,
                                      const std::string& name) {
  for (size_t k = 0; k < names.size(); ++k) {
    if (names[k] == name) return k;
  }
  for (size_t k = 0; k < names.size(); ++k) {
    if (same_entry_name(names[k], name)) return k;
  }
  return std::nullopt;
}

std::vector<std::string> closest_entry_names(
    const std::vector<std::string>& names, const std::string& name) {
  const std::string wanted = lower_case(name);
  if (wanted.size() > kLongestCompared) return {};
  // A slip of a letter in three, and at least two in any name.
  const size_t most = std::max<size_t>(2, wanted.size() / 3);
  std::vector<std::pair<size_t, std::string>> close;
  for (const std::string& candidate : names) {
    std::string lower = lower_case(candidate);
    size_t apart = std::max(lower.size(), wanted.size()) -
                   std::min(lower.size(), wanted.size());
    size_t distance = apart > most ? apart : edit_distance(wanted, lower);
    // A part of three letters or more says something; a shorter one is in
    // too many names.
    bool holds = std::min(wanted.size(), lower.size()) >= 3 &&
                 (lower.find(wanted) != std::string::npos ||
                  wanted.find(lower) != std::string::npos);
    if (distance > most && !holds) continue;
    bool shown = std::any_of(close.begin(), close.end(), [&](const auto& c) {
      return c.second == candidate;
    });
    if (!shown) close.emplace_back(holds ? 0 : distance, candidate);
  }
  std::stable_sort(
      close.begin(), close.end(),
      [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> closest;
  for (size_t k = 0; k < close.size() && k < kMostShown; ++k) {
    closest.push_back(close[k].second);
  }
  return closest;
}

std::string entry_not_found_text(const std::vector<std::string>& names,
                                 const std::string& name,
                                 const std::string& path) {
  std::vector<std::string> closest = closest_entry_names(names, name);
  std::string text;
  if (!closest.empty()) {
    text = "Close names in the file:";
    for (const std::string& close : closest) text += " " + close;
    text += "\n";
  }
  return text + "vintarex --list " + path + " lists every entry.\n";
}
