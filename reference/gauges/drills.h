#pragma once
// The twist-drill table: the 138 drills of the list (number, letter and
// fraction sizes in ascending order of diameter; position j is drill record j
// of GAUGE.STO), the screw sizes with their tap drills, the figures shown for a
// drill and the printed report.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

#include <array>

namespace velmar::gauges {

inline constexpr int DrillCount = 138;
extern const std::array<const char *, DrillCount> DrillDesignations;

// A screw size of the drop-down list and the drill (0-based list position) that
// is its tap drill; "*" stands for none and selects the first drill.
struct ScrewSize {
    const char *text;
    int drill;
};
inline constexpr int ScrewSizeCount = 33;
extern const std::array<ScrewSize, ScrewSizeCount> ScrewSizes;

// The screw-size entry (0-based) whose tap drill is drill j, or 0 ("*").
int screwSizeOfDrill(int j);

inline constexpr long double MillimetresPerInch = 25.4L;

// The texts shown for a drill of diameter d inches: fixed notation with 6, 6, 4
// and 6 decimals and at most 7 significant digits (digits beyond the seventh
// written as 0), with the user's decimal separator.
struct DrillFigures {
    QString inchDiameter;   // InDiaEnter: d
    QString inchArea;       // InAreaEnter: pi (d/2)^2
    QString mmDiameter;     // mmDiaEnter: 25.4 d
    QString mmArea;         // mmAreaEnter: pi (25.4 d / 2)^2
};
DrillFigures drillFigures(long double inches, char decimalSeparator = '.');

// The drill chosen in DrillList: its record of GAUGE.STO in the title ends
// (DrillLabel1, DrillLabel2) and the value labels, and the screw size it taps
// chosen in ScrewSizeCombo ("*" when none). Throws GaugeFileError when the file
// cannot be read, NumericConversionError when its diameter is no number.
void drillChosen(Sheet &s);
// The screw size chosen in ScrewSizeCombo: its tap drill chosen and shown.
void screwSizeChosen(Sheet &s);

// The printed report of the shown drill (DrillLabel1 and the value labels).
Report twistDrillReport(const FieldTexts &t);

// The twist-drill window's design table.
const design::Design &drillDesign();

} // namespace velmar::gauges
