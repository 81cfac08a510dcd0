/*
 * Builds POV-Ray declarations as text. Functions and arrays both pass through local_declaration(),
 * so each first undefines an earlier use of its name and can be parsed repeatedly in one scene.
 */
#include "output/local_declaration.h"

std::string local_declaration(const std::string& name,
                              const std::string& value) {
  return "#ifdef (" + name + ") #undef " + name + " #end\n#local " + name +
         " = " + value + "\n";
}

std::string local_function(const std::string& name,
                           const std::string& parameters,
                           const std::string& body) {
  return local_declaration(
      name, "function(" + parameters + ") {\n    " + body + "\n}");
}

std::string local_array(const std::string& name, int64_t size) {
  return local_declaration(name, "array[" + std::to_string(size) + "]");
}
