// Every fractal type the converter knows, by the name type= gives it: the
// kind of picture it is and the row that describes it. A type is one row:
// of the table of escape-time types (type_rows.cc) or of the drawn types
// (drawn_types.cc), besides type=formula.
#ifndef VINTAREX_FRACTINT_TYPE_REGISTRY_H_
#define VINTAREX_FRACTINT_TYPE_REGISTRY_H_

#include <optional>
#include <string>

#include "fractint/drawn_types.h"
#include "fractint/entry.h"
#include "fractint/type_table.h"

/// How a type's picture is made.
enum class TypeKind {
  kEscapeTime,  // each pixel's orbit, of a row of the table of types
  kFormula,     // each pixel's orbit, of a formula of a formula file
  kDrawn,       // drawn point by point
  kUnknown,     // none the converter draws: shown as the Mandelbrot set
};

/// What a type= names.
struct TypeInfo {
  TypeKind kind = TypeKind::kUnknown;
  const TypeRow* row = nullptr;    // kEscapeTime
  std::optional<DrawnType> drawn;  // kDrawn
  bool starred = false;            // written with a trailing '*'
};

/// The type `name` names, as Fractint matches it: in lower case, one
/// trailing '*' dropped, and the "fp" of a floating-point form of old
/// releases.
TypeInfo find_type(const std::string& name);

/// The drawn type of an entry: its type's, else orbit pictures where it
/// says passes=o; nothing for any other entry.
std::optional<DrawnType> entry_drawn_type(const fractint::Entry& entry);

#endif  // VINTAREX_FRACTINT_TYPE_REGISTRY_H_
