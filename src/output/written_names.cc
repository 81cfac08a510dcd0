/*
 * Builds pieces of POV-Ray scene text from strings: a #local function declaration, indented as a
 * loop's body, and a comma-separated list, empty for no items.
 */
#include "output/written_names.h"

namespace written {

std::string element(const std::string& element, const std::string& parameters,
                    const std::string& body) {
  return "  #local " + element + " = function(" + parameters + ") {\n    " +
         body + "\n  }\n";
}

std::string joined(const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items) {
    if (!list.empty()) list += ", ";
    list += item;
  }
  return list;
}

}  // namespace written
