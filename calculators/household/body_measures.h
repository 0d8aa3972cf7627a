#pragma once
// What the body-measurement calculators share: the height in feet, inches and
// centimetres (FtEdit, InEdit, cmEdit), the weight in pounds and kilograms, the
// conversions between them, what counts as entered, and their report lines.

#include "core/field_sheet.h"
#include "core/report.h"

#include <initializer_list>

namespace velmar::household {

inline constexpr long double KilogramsPerPound = 0.45359237L;
inline constexpr long double PoundsPerKilogram = 2.2046226L;   // as the windows use it
inline constexpr long double CentimetersPerFoot = 30.48L;
inline constexpr long double CentimetersPerInch = 2.54L;
inline constexpr long double InchesPerFoot = 12;
inline constexpr long double KilojoulesPerCalorie = 4.184L;

// The ranges of the height and weight fields. The least are the growth
// charts' lowest lines, the 0.4th centile of the UK90 preterm reference at the
// youngest age it gives (length 28.29 cm, weight 0.2724 kg; data/README.md):
// nobody measured is shorter or lighter. The tallest person on record
// measured 272 cm, the heaviest weighed about 635 kg (1,400 lb): a body beyond
// 300 cm or 700 kg is a typing error.
inline constexpr double LeastCentimeters = 28;
inline constexpr double LeastKilograms = 0.2;   // 0.2724 kg, in the kilogram fields' one decimal
inline constexpr double LeastPounds = 0.6;      // 0.2724 kg is 0.6005 lb
inline constexpr double MostCentimeters = 300;
inline constexpr double MostFeet = 9;
inline constexpr double MostInches = 11;   // the rest of a foot
inline constexpr double MostPounds = 1500;
inline constexpr double MostKilograms = 700;

// Rounds to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4).
long double roundHalfEven(long double value);

// Feet and inches of a height in centimetres: feet = the whole part (toward zero)
// of centimetres / 30.48, inches = the rest x 12 rounded to whole inches, halves
// to even; 12 inches are carried into one more foot (182 cm is 6 ft 0 in).
struct FeetInches {
    long double feet = 0;
    long double inches = 0;
};
FeetInches feetInchesFromCentimeters(long double centimeters);
// Carries a whole 12 inches (or -12) into the feet.
FeetInches carryInches(long double feet, long double roundedInches);
// Centimetres of feet and inches: (inches / 12 + feet) x 30.48.
long double centimetersFromFeetInches(long double feet, long double inches);

// ---- On the window's sheet --------------------------------------------------------------

// FtEdit and InEdit from the centimetres cmEdit holds (empty when it is empty).
void showFeetInches(Sheet &s);
// A key released in FtEdit, InEdit or cmEdit fills the others; false for any
// other field.
bool heightKeyUp(Sheet &s, const QString &field);
// A key released in the pounds or the kilograms field fills the other; false
// for any other field.
bool weightKeyUp(Sheet &s, const QString &field, const char *pounds, const char *kilograms);

// A quantity is entered when the user typed one of its fields and `value`
// holds a number that is not zero (a zero stands for "not known", as it does
// when the window opens). A field the window computed is never entered.
bool entered(const Sheet &s, std::initializer_list<const char *> typedIn, const char *value);
// Empties the fields the window computed that hold a figure: what a case that
// no longer applies had found from inputs that are gone.
void emptyComputed(Sheet &s, std::initializer_list<const char *> names);

// ---- Reports ----------------------------------------------------------------------------

// " *** Weight ***", then the pounds and the kilograms lines indented by
// `indent` blanks.
QStringList weightReportLines(const FieldTexts &t, const char *pounds, const char *kilograms, int indent);
// " *** Height ***", the feet and inches line and the centimetres line (FtEdit,
// InEdit, cmEdit); `capitalised`: "Feet (ft.)"/"Inches (in.)" as the file and
// print lines have them, else "feet (ft.)"/"inches (in.)".
QStringList heightReportLines(const FieldTexts &t, bool capitalised);

} // namespace velmar::household
