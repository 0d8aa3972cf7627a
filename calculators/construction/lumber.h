#pragma once
// Lumber: board feet and cubic metres of a number of pieces of one size (page
// Board Feet), and the cost of lumber bought by nominal size, 16 imperial sizes
// priced per board foot and 16 metric sizes priced per cubic metre (pages
// Imperial Lumber Cost and Metric Lumber Cost).

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

#include <array>

namespace velmar::design {
class Builder;
}

namespace velmar::construction {

inline constexpr int LumberSizes = 16;

// A nominal size: its caption and the board feet (imperial) or cubic metres
// (metric) in one foot or metre of length.
struct LumberSize {
    const char *caption;   // as the column header shows it
    long double perLength;
};
extern const std::array<LumberSize, LumberSizes> ImperialLumberSizes;
extern const std::array<LumberSize, LumberSizes> MetricLumberSizes;

enum class LumberPage { BoardFeet, Imperial, Metric };

// The inputs of the Board Feet page in Tab order: the imperial column, the
// metric column, then the pieces.
inline constexpr const char *BoardFeetInputs[] = {"TInchesEdit", "WInchesEdit", "LFeetEdit", "TCmEdit",
                                                  "WCmEdit",     "LCmEdit",     "PiecesEdit"};

// Field names of size i (1 to 16) on a cost page: row letter L, B, C, T or N,
// with an M in front on the metric page ("L9", "MC7").
QString lumberCostField(LumberPage page, char row, int size);

// Board feet of pieces: width / 12 x thickness x length x pieces (inches, feet).
long double boardFeet(long double thicknessInches, long double widthInches, long double lengthFeet, long double pieces);
// Cubic metres of pieces from millimetres and metres.
long double lumberCubicMeters(long double thicknessMm, long double widthMm, long double lengthM, long double pieces);

// The handlers on the window's sheet.
// A key released in a field of the Board Feet page (TInchesEdit ... PiecesEdit):
// the field's twin in the other unit, then board feet and cubic metres, both
// counting all pieces.
void boardFeetKeyUp(Sheet &s, const QString &typed);
// A key released in the field `row` (L, C, T or N) of size `size` on a cost
// page (`key` the key released, Qt::Key): the size's figures and the page's total.
void lumberCostKeyUp(Sheet &s, LumberPage page, int size, char row, int key);
// Both pages' totals (TC, MTC) from their fields, as currency texts.
void lumberTotals(Sheet &s);
// Sum of cost per piece x pieces over the sizes of a cost page; none when a
// size with pieces has no cost.
Number lumberTotal(const Sheet &s, LumberPage page);
// The total as the user's locale writes money, two decimals; empty for none.
QString lumberCurrency(Number total);

// The report of the active page (LumberTabs: BoardFeet, LumberCost or MLumberCost).
Report lumberReport(const FieldTexts &t);

// The window's design table, made at run time (the cost pages' rows are laid out
// by loops), with the Tab order made with it; the window is built from it, and
// the logic's tests start their sheet from it.
const design::Builder &lumberTable();
const design::Design &lumberDesign();

} // namespace velmar::construction
