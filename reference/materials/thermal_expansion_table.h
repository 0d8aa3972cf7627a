#pragma once
// The rows of the thermal expansion table: one row per pair, the pairs of one
// material in consecutive rows, the materials of a type in list order.

#include <span>

namespace velmar::materials {

// The texts are held in the table, not pointed to: a table of pointers is
// written over by the loader at every start of the program, read or not. A
// longer text does not compile.
struct ExpansionRow {
    int type;
    char material[32];
    char condition[48];
    char coefficient[32];
};

std::span<const ExpansionRow> expansionRows();

} // namespace velmar::materials
