#include "settings/unique_names.h"

#include "base/pov_identifier.h"

namespace {

using Holders = std::map<std::string, std::string>;

std::string lower_case(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The k-th name made from `name`, from k = 2 on: "_k" before the extension
// of a file name; after an identifier, cut to leave room for it.
std::string numbered_file(const std::string& name, int k) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) dot = name.size();
  return name.substr(0, dot) + "_" + std::to_string(k) + name.substr(dot);
}

std::string numbered_identifier(const std::string& name, int k) {
  std::string suffix = "_" + std::to_string(k);
  return name.substr(0, kLongestPovIdentifier - suffix.size()) + suffix;
}

// `wanted` when `is_free` takes it, else the first of its numbered names
// that it takes.
template <typename IsFree, typename Numbered>
std::string first_free(const std::string& wanted, IsFree is_free,
                       Numbered numbered) {
  if (is_free(wanted)) return wanted;
  for (int k = 2;; ++k) {
    std::string name = numbered(wanted, k);
    if (is_free(name)) return name;
  }
}

// Who holds `key` in the first of `a` and `b` that has it.
std::string holder_of(const std::string& key, const Holders& a,
                      const Holders& b) {
  auto found = a.find(key);
  if (found != a.end()) return found->second;
  found = b.find(key);
  return found != b.end() ? found->second : "";
}

}  // namespace

std::string take_file_name(TakenNames& taken, const std::string& name,
                           const std::string& holder,
                           std::vector<Renaming>& renamings) {
  return take_file_name(taken, name, nullptr, holder, renamings);
}

std::string take_file_name(TakenNames& taken, const std::string& name,
                           CompanionName companion, const std::string& holder,
                           std::vector<Renaming>& renamings) {
  // The system ends a file name at a NUL, which a name read from a binary
  // file may hold.
  const std::string wanted = name.substr(0, name.find('\0'));
  // The name and its companion's, in lower case.
  auto keys = [&](const std::string& name) {
    std::vector<std::string> result = {lower_case(name)};
    if (companion != nullptr) result.push_back(lower_case(companion(name)));
    return result;
  };
  auto is_free = [&](const std::string& name) {
    for (const std::string& key : keys(name)) {
      if (taken.files.count(key) != 0) return false;
    }
    return true;
  };
  std::string given = first_free(wanted, is_free, numbered_file);
  if (given != wanted) {
    // Who holds the name, or else its companion's.
    std::vector<std::string> wanted_keys = keys(wanted);
    auto held = taken.files.find(wanted_keys[0]);
    if (held == taken.files.end()) held = taken.files.find(wanted_keys[1]);
    renamings.push_back({wanted, held->second, given});
  }
  for (const std::string& key : keys(given)) taken.files[key] = holder;
  return given;
}

std::string take_pigment_name(TakenNames& taken, const std::string& wanted,
                              const std::string& holder,
                              std::vector<Renaming>& renamings) {
  auto is_free = [&](const std::string& name) {
    return taken.identifiers.count(name) == 0 &&
           taken.colormaps.count(name) == 0 && !is_pov_keyword(name);
  };
  std::string given = first_free(wanted, is_free, numbered_identifier);
  if (given != wanted) {
    renamings.push_back(
        {wanted, holder_of(wanted, taken.identifiers, taken.colormaps), given});
  }
  taken.identifiers[given] = holder;
  return given;
}

std::string take_colormap_name(TakenNames& taken, const std::string& wanted,
                               const std::string& holder,
                               std::vector<Renaming>& renamings) {
  auto is_free = [&](const std::string& name) {
    return taken.identifiers.count(name) == 0 && !is_pov_keyword(name);
  };
  std::string given = first_free(wanted, is_free, numbered_identifier);
  if (given != wanted) {
    renamings.push_back(
        {wanted, holder_of(wanted, taken.identifiers, taken.colormaps), given});
  }
  taken.colormaps.emplace(given, holder);
  return given;
}
