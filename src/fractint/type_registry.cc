/*
 * Resolves a type= name against the escape-time table, the formula names and the drawn types, in
 * that order; the first match sets the kind.
 */
#include "fractint/type_registry.h"

TypeInfo find_type(const std::string& written) {
  TypeInfo info;
  std::string name = written;
  if (!name.empty() && name.back() == '*') {
    name.pop_back();
    info.starred = true;
  }
  if ((info.row = find_type_row(name))) {
    info.kind = TypeKind::kEscapeTime;
  } else if (name == "formula" || name == "formulafp") {
    info.kind = TypeKind::kFormula;
  } else if ((info.drawn = find_drawn_type(name))) {
    info.kind = TypeKind::kDrawn;
  }
  return info;
}

std::optional<DrawnType> entry_drawn_type(const fractint::Entry& entry) {
  TypeInfo type = find_type(entry.type);
  if (type.drawn) return type.drawn;
  // Reached by escape-time, formula and unknown types alike; a drawn type keeps its own.
  if (entry.passes == "o") return DrawnType::kOrbits;
  return std::nullopt;
}
