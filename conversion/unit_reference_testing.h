#pragma once
// Test support for the unit reference files (tests only): data/src/units/<table>.tsv
// holds, for every unit of one unit table, where its factor comes from, and the
// check compares the shipped factors with it.
//
// The file is UTF-8 and tab-separated; its first line is the header
//     unit  kind  definition  factor  tolerance  source  was
// and lines starting with "#" are comments. A row's kind is
//   ref    `factor` is the unit's size in the table's base unit (its group's in a
//          mixed table), taken from the independent `definition`: decimal
//          numbers and powers joined by "*" and "/" ("0.44704", "127/1500000",
//          "2^40"); the shipped factor must agree within the relative
//          `tolerance`;
//   ratio  `definition` is "<number> * <unit>" or "<a>/<b> * <unit>", a stated
//          ratio to another unit of the same table (and group); the shipped factor
//          must be that multiple of the other unit's shipped factor within the
//          relative `tolerance`;
//   none   no independent figure is known; `source` gives the reason.
// A tolerance of 0 says that the definition is exact (or, for pi and the like,
// known to far more digits than a long double holds): the shipped factor must be
// the long double nearest to it, and the check allows only the rounding of long
// double arithmetic (a few parts in 10^19). A wider tolerance is for a definition
// that is itself approximate, and the row's source says why.
// `source` names where the definition comes from; `was` holds the figure (and
// name) the table had before a correction, empty otherwise.

#include "conversion/unit_table.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmar::testing {

struct ReferenceRow {
    int line = 0;
    std::string unit;
    std::string kind;         // "ref", "ratio" or "none"
    std::string definition;
    long double factor = 0;   // ref: the independent factor
    long double multiple = 0; // ratio: the stated number
    std::string other;        // ratio: the other unit's name
    long double tolerance = 0;
    std::string source;
    std::string was;
};

struct ReferenceFile {
    std::vector<ReferenceRow> rows;
    std::vector<std::string> errors;   // lines that break the format
};

// Reads a reference file's text; every malformed line is named in `errors`.
ReferenceFile parseReferenceFile(std::string_view text);

// Every unit table with the name of its reference file (data/src/units/<file>.tsv).
struct ReferenceTable {
    const char *file;
    std::span<const Unit> (*units)();
};
std::span<const ReferenceTable> referenceTables();

// Compares a table with its reference file. Returns one message per fault: a
// format error, a unit without a row or with two, a row naming no unit of the
// table, a ratio to a unit outside the table or its group, a ref factor or a
// ratio the shipped factor breaks (naming the unit, the shipped and the expected
// figure). Empty when the table agrees with its file.
std::vector<std::string> checkTableAgainstReference(std::span<const Unit> units,
                                                    const ReferenceFile &reference);

} // namespace velmar::testing
