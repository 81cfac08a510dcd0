// Declarations local to an include file that may meet the same names again.
#ifndef VINTAREX_OUTPUT_LOCAL_DECLARATION_H_
#define VINTAREX_OUTPUT_LOCAL_DECLARATION_H_

#include <cstdint>
#include <string>

/// `#local name = value` after undefining `name`: a file that collects
/// several textures declares the same names again, which POV-Ray allows
/// for a function only once its name is undefined. `value` ends the line.
std::string local_declaration(const std::string& name,
                              const std::string& value);

/// The local declaration of the function `name` with the given parameters
/// and body.
std::string local_function(const std::string& name,
                           const std::string& parameters,
                           const std::string& body);

/// The local declaration of an array `name` of `size` elements, to be
/// filled at parse time.
std::string local_array(const std::string& name, int64_t size);

#endif  // VINTAREX_OUTPUT_LOCAL_DECLARATION_H_
