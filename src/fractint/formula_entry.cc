/*
 * Turns the items of a formula entry into what is needed to find and run the formula.
 * read_formula_entry gives the file and name, formula_paths turns that file into an ordered list
 * of candidates, and formula_context fills in the predefined values. Items that are absent or
 * unusable mostly leave the default members of the result in place.
 */
#include "fractint/formula_entry.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "fractint/center_mag.h"
#include "fractint/entry_item.h"
#include "settings/paths.h"

namespace {

// The values of a '/'-separated item, at most `most`; text that is no
// number reads as 0, as atof reads it.
std::vector<std::string> parts(const std::string& value, size_t most) {
  std::vector<std::string> list;
  size_t start = 0;
  while (list.size() < most) {
    size_t end = value.find('/', start);
    // For the last part `end` is npos, and the huge count is cut to the rest of the string. An
    // empty value still yields one empty part.
    list.push_back(value.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return list;
}

}  // namespace

FormulaEntry read_formula_entry(const std::string& entry_text) {
  FormulaEntry entry;
  if (std::optional<std::string> file = item_value(entry_text, "formulafile")) {
    size_t cut = file->find_last_of('\\');
    entry.file = cut == std::string::npos ? *file : file->substr(cut + 1);
  }
  entry.name = item_value(entry_text, "formulaname").value_or("");
  return entry;
}

std::vector<std::string> formula_paths(const Settings& settings,
                                       const FormulaEntry& entry) {
  std::vector<std::string> paths;
  // An absolute name is the only candidate; it is never joined to a folder.
  if (!entry.file.empty() && entry.file[0] == '/') return {entry.file};
  paths.push_back(
      join_path(directory_part(parameter_file(settings)), entry.file));
  // Fractint also looks in the working folder.
  for (const std::string& path :
       {fractint_file(settings, entry.file), entry.file}) {
    // Different folders can lead to the same path; the first mention keeps its place in the search
    // order.
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
      paths.push_back(path);
    }
  }
  return paths;
}

FormulaContext formula_context(const std::string& entry_text,
                               const Corners& corners, int32_t maxiter,
                               int32_t release) {
  FormulaContext context;
  std::vector<std::string> params =
      parts(item_value(entry_text, "params").value_or(""), 10);
  for (size_t k = 0; k < params.size(); ++k) {
    double value = std::strtod(params[k].c_str(), nullptr);
    // Values pair up as real and imaginary parts: the third, k = 2, goes to params[1].re. Ten
    // values fill five parameters.
    Complex& p = context.params[k / 2];
    (k % 2 == 0 ? p.re : p.im) = value;
  }
  if (std::optional<std::string> functions =
          item_value(entry_text, "function")) {
    std::vector<std::string> names = parts(*functions, 4);
    for (size_t k = 0; k < names.size(); ++k) {
      // An unknown name leaves its slot alone, and later names still go to their own positions.
      if (std::optional<Function> f = slot_function(names[k])) {
        context.slots[k] = *f;
      }
    }
  }
  std::optional<std::string> ismand = item_value(entry_text, "ismand");
  // Only a first letter n or N turns this off; an absent or empty item means true.
  context.ismand = !ismand || ismand->empty() ||
                   (ismand->front() != 'n' && ismand->front() != 'N');
  // When the corners give no centre and magnification, these three values keep their defaults.
  if (std::optional<CenterMag> view = corners_center_mag(corners)) {
    context.center = Complex{view->xctr, view->yctr};
    // Two separate real values share one complex number: magnification in re, the x factor in im.
    context.magxmag = Complex{view->mag, view->xmagfactor};
    context.rotskew = Complex{view->rotation, view->skew};
  }
  context.maxiter = maxiter;
  context.release = release;
  return context;
}
