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

#include "calculators/engineering/engineering_fields.h"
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

inline constexpr const char *PulleyMessage = "Radius of large pully cannot be the same as small pully.";

// Whether a released key recomputes: Backspace, Insert, the digits of the main
// keyboard and of the keypad, the keypad's decimal point, and Delete when the
// decimal separator is a point (the separator's character code is Delete's key
// code). `qtKey` is a Qt::Key, `keypad` whether it came from the keypad.
bool mechanicalEntryKey(int qtKey, bool keypad, QChar decimalSeparator);

// The value not entered, from the two that are; the divisor showing 0 gives 0
// (as the window always did). A result without a real value (the root of a
// negative advantage of a piston) is NaN, which empties its field.
long double advantageFrom(Machine m, long double a, long double b);
long double secondFrom(Machine m, long double ta, long double a);
long double firstFrom(Machine m, long double ta, long double b);

class MechanicalAdvantage {
public:
    MechanicalAdvantage();

    Fields &fields() { return m_f; }
    const Fields &fields() const { return m_f; }

    // A qualifying key release in a field of the page: takes the typed value,
    // marks the field's role as entered and calculates. Returns the message to
    // show, or an empty text.
    QString keyUp(Machine m, MachineRole role, long double typed);
    QString calculate(Machine m);

    // Clear: every field of every page 0, nothing entered.
    void clear();

    // Each page keeps its own values and its own record of what was entered.
    bool entered(Machine m, MachineRole role) const { return m_entered[int(m)][int(role)]; }

private:
    Fields m_f;
    std::array<std::array<bool, 3>, MachineCount> m_entered{};
};

// The machine of a page name ("DiffPully" ...); DiffPully for any other name.
Machine machineFromPage(const QString &pageName);

// The report of the page on show, from the shown texts of its fields.
Report mechanicalAdvantageReport(Machine m, const FieldTexts &t);
// The same for the active page of "TAControl".
Report mechanicalAdvantageReport(const FieldTexts &t);

} // namespace velmar::engineering
