#include "fractint/three_d_source.h"

#include <string>

#include "fractint/three_d_mode.h"

namespace {

// A file name without its folders, as DOS and Unix write them, in lower
// case, as DOS matches names.
std::string base_name(const std::string& path) {
  const size_t slash = path.find_last_of("/\\:");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

// The entry of `file` that saves the picture `picture`, if any.
const fractint::Entry* saving_entry(const std::vector<ListedEntry>& file,
                                    const std::string& picture) {
  for (const ListedEntry& listed : file) {
    const auto& saves = listed.entry ? listed.entry->savename : std::nullopt;
    if (saves && base_name(*saves) == base_name(picture)) {
      return &*listed.entry;
    }
  }
  return nullptr;
}

// `source` with the 3-D items and colours of the 3-D entry `raising`.
fractint::Entry raised(fractint::Entry source, const fractint::Entry& raising) {
  source.name = raising.name;
  source.transform3d = raising.transform3d;
  source.scalexyz = raising.scalexyz;
  source.roughness = raising.roughness;
  source.waterline = raising.waterline;
  source.filltype = raising.filltype;
  source.savename = raising.savename;
  if (raising.colors) {
    source.colors = raising.colors;
    source.map = raising.map;
  }
  return source;
}

}  // namespace

std::vector<ListedEntry> raise_three_d_entries(
    std::vector<ListedEntry> entries, const std::vector<ListedEntry>& file) {
  for (ListedEntry& listed : entries) {
    if (!listed.entry || !read_three_d_mode(*listed.entry).on) continue;
    const fractint::Entry& entry = *listed.entry;
    if (fractint::view_item(entry) != fractint::ViewItem::kNone ||
        !entry.filename) {
      continue;
    }
    if (const fractint::Entry* source = saving_entry(file, *entry.filename)) {
      listed.entry = raised(*source, entry);
    }
  }
  return entries;
}
