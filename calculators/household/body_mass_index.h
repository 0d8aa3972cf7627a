#pragma once
// Body mass index: weight, height and the index (kg/m²), each found from the
// other two, and the index's ranking.

#include "core/calculator_design.h"
#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::household {

struct BmiRanking {
    QString text;
    design::Colour colour = design::Colour::Red;
};

// The ranking of an index as shown (one decimal), in its colour.
BmiRanking bmiRanking(long double shownIndex);

// The highest index on record is about 186 (635 kg at 185 cm).
inline constexpr double MostIndex = 200;

inline constexpr const char *BmiNonsenseText = "Data calculates to nonsense value!";

// The window's handlers on its sheet (LbEdit, KgEdit, FtEdit, InEdit, cmEdit,
// BMIEdit, the ranking BMIRank and the label Label1).
// A key released in a field (not Tab or Shift): its partner fields, then the
// index from weight and height, the weight from height and index, or the
// height from weight and index; the ranking of the index shown, in its colour.
// Returns the message for an index beyond MostIndex found from a weight and a
// height (bmiBeyondRangeText), else nothing.
QString bmiKeyUp(Sheet &s, const QString &field);
// What the window tells of an index beyond MostIndex (shown with one decimal).
QString bmiBeyondRangeText(const QString &shownIndex);
// After Clear: no ranking.
void bmiCleared(Sheet &s);

// Copy and Print lines from the shown texts of LbEdit, KgEdit, FtEdit, InEdit,
// cmEdit, BMIEdit and BMIRank.
Report bodyMassIndexReport(const FieldTexts &t);

// The window's design table.
const design::Design &bodyMassIndexDesign();

} // namespace velmar::household
