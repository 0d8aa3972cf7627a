#pragma once
// The wire and sheet gauge table: the 57 gauge numbers of the list, which line
// of a gauge record each value label shows, and the printed report.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QStringList>

#include <array>

namespace velmar::gauges {

// "0000000", "000000", ..., "0", "1" ... "50": position k is gauge record k.
extern const std::array<const char *, 57> GaugeNames;
QStringList gaugeNames();

// A value label and the line (0-based) of the gauge record it shows; the
// Birmingham line serves the Stubs wire labels as well.
struct GaugeValue {
    const char *label;
    int recordLine;
};
inline constexpr std::array<GaugeValue, 14> GaugeValues{{
    {"IBSEnter", 1},  {"IBEnter", 2},  {"ISWEnter", 2}, {"IWMEnter", 3},  {"IBSIEnter", 4},
    {"ISSEnter", 5},  {"ISPEnter", 6}, {"CBSEnter", 7}, {"CBEnter", 8},   {"CSWEnter", 8},
    {"CWMEnter", 9},  {"CBSIEnter", 10}, {"CSSEnter", 11}, {"CSPEnter", 12},
}};

// The gauge chosen in GaugeList: its record of GAUGE.STO (with the user's
// decimal separator) in the two title ends and the value labels. Throws
// GaugeFileError when the file cannot be read.
void gaugeChosen(Sheet &s);

// The 16 report lines of the shown gauge (GaugeLabel1 and the value labels);
// Copy appends them to convert.txt after the standard lead-in.
Report gaugeReport(const FieldTexts &t);

// The wire and sheet gauge window's design table.
const design::Design &gaugeDesign();

} // namespace velmar::gauges
