// The rows of the table of escape-time types: each type's formula texts,
// its parameters' defaults and how Fractint computes it.
#ifndef VINTAREX_FRACTINT_TYPE_ROWS_H_
#define VINTAREX_FRACTINT_TYPE_ROWS_H_

#include <vector>

#include "fractint/type_row.h"

/// Every row, in the table's order.
std::vector<TypeRow> make_type_rows();

#endif  // VINTAREX_FRACTINT_TYPE_ROWS_H_
