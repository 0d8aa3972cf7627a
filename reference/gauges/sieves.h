#pragma once
// The U.S. standard sieve table: 67 list lines (56 sieves from 125 mm down to
// 20 µm, then lines without data), the column captions and the report.
//
// A sieve line holds five columns aligned by spaces: the standard designation
// (opening in mm or µm, "*" after it when the size is not in the standard
// series), the alternate designation (inches or sieve number), the Tyler
// designation (inches or mesh) where there is one, the opening in inches and the
// wire diameter in millimetres.

#include "core/calculator_design.h"
#include "core/report.h"

#include <QStringList>

#include <array>

namespace velmar::gauges {

inline constexpr int SieveCount = 56;
inline constexpr int SieveListLines = 67;

// The 56 sieve lines.
QStringList sieveLines();
// The whole list (UTF-8): the sieve lines, then 25 spaces, two empty lines and
// eight lines of one space.
extern const std::array<const char *, SieveListLines> SieveListEntries;
QStringList sieveListLines();

// The printed (and copied) table: heading, column captions, the 56 sieve lines
// and the footnote.
Report sieveReport(const FieldTexts &t);

// The window's design table.
const design::Design &sieveDesign();

} // namespace velmar::gauges
