#include "conversion/colouring.h"

#include <string>
#include <vector>

#include "base/listed.h"
#include "fractint/coloring_options.h"

namespace {

// Names each item whose colouring Fractint's colours leave out.
void report_unshown(const std::vector<std::string>& items, Diagnostics& notes) {
  for (const std::string& item : items) {
    differs(notes, "fc=y leaves out " + item,
            "\nfc=y leaves out " + item + ": no POV-Ray pattern shows it.\n");
  }
}

// The items the orbit written out does not carry yet.
std::vector<std::string> not_carried(const fractint::Entry& entry,
                                     const ColoringOptions& options) {
  std::vector<std::string> items;
  if (options.inside.kind == InsideRule::Kind::kMode) {
    items.push_back("inside=" + *entry.inside);
  }
  using Kind = OutsideRule::Kind;
  if (options.outside.kind == Kind::kTdis ||
      options.outside.kind == Kind::kFmod) {
    items.push_back("outside=" + *entry.outside);
  }
  if (options.distest.n != 0) items.push_back("distest=" + *entry.distest);
  if (options.finattract) items.push_back("finattract=" + *entry.finattract);
  if (options.fillcolor != -1 && options.passes == Passes::kBoundary) {
    items.push_back("fillcolor=" + *entry.fillcolor);
  }
  return items;
}

}  // namespace

Result<ColorRule> fractint_rule(const fractint::Entry& entry,
                                const FractalType& written, int32_t maxiter,
                                const TypeEntry* type, Diagnostics& notes) {
  Result<ColoringOptions> options = read_coloring_options(entry);
  if (!options.ok()) return options.error();
  report_unshown(not_carried(entry, options.value()), notes);
  report_unshown(options.value().unshown, notes);
  // The table's types invert the pixel; a formula's orbit does not.
  if (written.inverted && !written.row) {
    report_unshown({"invert=" + entry.invert->text}, notes);
  }
  if (type) return type_color_rule(options.value(), maxiter, *type);
  return color_rule(options.value(), maxiter);
}

void hint_fractint_colours(const fractint::Entry& entry, const ColorMap& map,
                           Diagnostics& notes) {
  bool inside = entry.inside.has_value();
  bool logmap = entry.logmap && *entry.logmap != "0" && *entry.logmap != "no";
  // The warning tells entries apart: it names the items the entry sets.
  std::vector<std::string> items;
  if (inside) items.push_back("inside colour");
  if (logmap) items.push_back("logmap");
  if (!items.empty()) {
    differs(notes, listed(items) + " not as in Fractint (fc=y)");
  }
  // Fractint's inside colour, 1 without inside=, is not the colour the
  // texture gives the pattern's value for the inside either.
  std::vector<std::string> reasons = {"inside colour"};
  if (logmap) reasons.push_back("logmap");
  if (!map.fits) reasons.push_back("palette");
  tell(notes, "\nThe texture does not show this entry's " + listed(reasons) +
                  " as Fractint does: fc=y shows Fractint's colours.\n");
}
