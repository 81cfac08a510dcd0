// Fractint's built-in escape-time types, each written as a formula of the
// formula language: where a pixel's orbit starts, its step, its test and
// its parameters' defaults. A new type is one more row.
#ifndef VINTAREX_FRACTINT_TYPE_TABLE_H_
#define VINTAREX_FRACTINT_TYPE_TABLE_H_

#include <string>
#include <vector>

#include "fractint/formula_number.h"
#include "fractint/type_row.h"

/// The row of type= `name` (one trailing '*' dropped; a row's floating-point
/// form of old releases also with "fp" appended); nullptr for a type that is
/// not escape-time or not known.
const TypeRow* find_type_row(const std::string& name);

/// Every row, in the table's order.
const std::vector<TypeRow>& type_rows();

/// The formula of `row` for `values` (which it may change): the texts with
/// their placeholders worked out.
TypeText type_text(const TypeRow& row, TypeValues& values);

#endif  // VINTAREX_FRACTINT_TYPE_TABLE_H_
