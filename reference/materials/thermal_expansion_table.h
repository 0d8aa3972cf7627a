#pragma once
// The rows of the thermal expansion table: one row per pair, the pairs of one
// material in consecutive rows, the materials of a type in list order.

#include <span>

namespace velmar::materials {

struct ExpansionRow {
    int type;
    const char *material;
    const char *condition;
    const char *coefficient;
};

std::span<const ExpansionRow> expansionRows();

} // namespace velmar::materials
