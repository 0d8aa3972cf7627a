#pragma once
// Mechanical advantage: the theoretical advantage of eight simple machines.
// Each page holds the advantage TA and two dimensions A and B of its machine;
// from any two entered values the third is computed.
//
//   differential pulley  TA = 2R / (R - r)
//   gears                TA = N / n
//   inclined plane       TA = l / h
//   lever                TA = l1 / l2
//   piston               TA = R^2 / r^2
//   screw (jack)         TA = 2 pi l / h   (one turn of the lever moves the load one thread)
//   wedge                TA = l / h
//   wheel and axle       TA = R / r

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>

namespace velmar::engineering {

enum class Machine { DiffPully = 0, Gears, InclPlane, Lever, Piston, Screw, Wedge, WheelAxle };
inline constexpr int MachineCount = 8;

enum class MachineRole { Advantage = 0, First = 1, Second = 2 };

struct MachinePage {
    const char *page;        // component name of the page
    const char *tabCaption;
    const char *advantage;   // field names
    const char *first;
    const char *second;
    const char *firstCaption;
    const char *secondCaption;
};
const MachinePage &machinePage(Machine m);

// The differential pulley's radii go together only while the small one is below
// the large one (both 0 is no pulley yet): equal radii lift nothing, and a small
// radius above the large one would give a negative advantage.
inline constexpr const char *PulleyMessage = "Radius of large pulley cannot be the same as small pulley.";
inline constexpr const char *PulleyOrderMessage =
    "Radius of small pulley, r cannot be larger than radius of large pulley, R.";
bool pulleyRadiiDiffer(const Sheet &s);
bool pulleyRadiiInOrder(const Sheet &s);
// With r from 0 up to below R, 2R / (R - r) runs from 2 upwards: a typed
// advantage of 2 or less would give a negative radius (or none).
inline constexpr const char *PulleyAdvantageMessage =
    "Theoretical Advantage of a differential pulley must be above 2: 2R / (R - r) with r below R.";
bool pulleyAdvantageAboveTwo(const Sheet &s);
// An inclined plane's length runs along the slope: its height cannot be larger,
// so its advantage l / h is not below 1.
inline constexpr const char *InclineHeightMessage =
    "Height of incline, h cannot be larger than length of incline, l.";
inline constexpr const char *InclineAdvantageMessage =
    "Theoretical Advantage of an inclined plane cannot be below 1: l / h with h not above l.";
bool inclineHeightNotAboveLength(const Sheet &s);
bool inclineAdvantageAtLeastOne(const Sheet &s);

// Whether a released key recomputes: Backspace, Insert, the digits of the main
// keyboard and of the keypad, the keypad's decimal point, and Delete when the
// decimal separator is a point (the separator's character code is Delete's key
// code). `qtKey` is a Qt::Key, `keypad` whether it came from the keypad.
bool mechanicalEntryKey(int qtKey, bool keypad, QChar decimalSeparator);

// The value not entered, from the two that are. A result without a value (a
// division by 0, the root of a negative advantage of a piston) is NaN, which
// leaves its field empty.
long double advantageFrom(Machine m, long double a, long double b);
long double secondFrom(Machine m, long double ta, long double a);
long double firstFrom(Machine m, long double ta, long double b);

// The handler on the window's sheet: a qualifying key released in a field of
// the machine's page. A value typed into a field counts as entered; from the
// advantage and one value entered the other value follows, from the two values
// the advantage. A value of the page that was not typed and cannot follow is
// emptied (unless it still shows its start, 0). Radii of the differential pulley
// that do not go together (the checks above) are no values: nothing follows.
void mechanicalKeyUp(Sheet &s, Machine m);

// The machine of a page name ("DiffPully" ...); DiffPully for any other name.
Machine machineFromPage(const QString &pageName);

// The report of the page on show, from the shown texts of its fields.
Report mechanicalAdvantageReport(Machine m, const FieldTexts &t);
// The same for the active page of "TAControl".
Report mechanicalAdvantageReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &mechanicalAdvantageDesign();

} // namespace velmar::engineering
