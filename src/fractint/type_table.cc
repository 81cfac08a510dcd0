#include "fractint/type_table.h"

#include <cmath>
#include <cstdio>

#include "fractint/type_placeholders.h"
#include "fractint/type_rows.h"

const std::vector<TypeRow>& type_rows() {
  static const std::vector<TypeRow> rows = make_type_rows();
  return rows;
}

const TypeRow* find_type_row(const std::string& written) {
  std::string name = written;
  if (!name.empty() && name.back() == '*') name.pop_back();
  for (const TypeRow& row : type_rows()) {
    if (name == row.name) return &row;
  }
  // Old releases wrote the floating-point forms of the first types so.
  for (const TypeRow& row : type_rows()) {
    if (row.fp_form && name == std::string(row.name) + "fp") return &row;
  }
  return nullptr;
}

TypeText type_text(const TypeRow& row, TypeValues& values) {
  TypeText text;
  if (row.build) {
    text = row.build(values);
  }
  if (!text.error.empty()) return text;
  if (text.init.empty()) text.init = row.init;
  if (text.loop.empty()) text.loop = row.loop;
  text.init = expanded(text.init, values.bailout);
  text.loop = expanded(text.loop, values.bailout);
  return text;
}
