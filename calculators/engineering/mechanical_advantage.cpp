/*
 * Solves a machine's relation between its advantage and two dimensions for the one that is
 * missing, and words the report. A released key leads to mechanicalKeyUp, which takes the
 * machine's field names from a table, asks the sheet which values were entered and hands two of
 * them to advantageFrom, secondFrom or firstFrom. Those three are plain arithmetic and return NaN
 * where no value exists. The predicates on the pulley and the incline read the same sheet; the
 * design table attaches them to their fields as checks. The report works from texts alone and
 * needs no sheet.
 */
#include "calculators/engineering/mechanical_advantage.h"

#include "calculators/engineering/engineering_numbers.h"
#include "core/report.h"

#include <Qt>

#include <cmath>
#include <limits>
#include <numbers>

namespace velmar::engineering {

namespace {

constexpr long double AdvantageNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double TwoPi = 2 * std::numbers::pi_v<long double>;

// Indexed by the enumerator's value, so the rows must stand in the order of Machine. The field
// names have to equal those of the design's rows, since the handler finds its values by them.
const MachinePage MachinePages[MachineCount] = {
    {"DiffPully", "  Differential Pulley  ", "DPTA", "DPBigR", "DPLittleR", "Radius of large pulley, R:",
     "Radius of small pulley, r:"},
    {"Gears", " Gears  ", "GTA", "GBigN", "GLittleN", "Number of gear teeth, N:", "Number of gear teeth, n:"},
    {"InclPlane", "  Inclined Plane  ", "IPTA", "IPL", "IPH", "Length of incline, l:", "Height of incline, h:"},
    {"Lever", "  Lever  ", "LTA", "LL1", "LL2", "Length of force side, l", "Length of lift side, l"},
    {"Piston", "  Piston  ", "PTA", "PBigR", "PLittleR", "Radius of large piston, R:", "Radius of small piston, r:"},
    {"Screw", "  Screw  ", "STA", "SL", "SH", "Length of jack lever, l:", "Height of screw tooth, h:"},
    {"Wedge", "  Wedge  ", "WTA", "WL", "WH", "Length of wedge, l:", "Height of wedge, h:"},
    {"WheelAxle", "  Wheel and Axle  ", "WATA", "WABigR", "WALittleR", "Radius of large wheel, R:",
     "Radius of axle, r:"},
};

// A negative argument arises from a negative piston advantage: TA -4 with R 2 gives 4 / -4 = -1,
// hence NaN.
long double rootOf(long double v)
{
    return v >= 0 ? std::sqrt(v) : AdvantageNaN;
}

} // namespace

const MachinePage &machinePage(Machine m)
{
    return MachinePages[int(m)];
}

bool mechanicalEntryKey(int qtKey, bool keypad, QChar decimalSeparator)
{
    if (qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Insert)
        return true;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return true;
    // Point and comma both count from the keypad, whatever the separator is; from the main
    // keyboard neither does.
    if (keypad && (qtKey == Qt::Key_Period || qtKey == Qt::Key_Comma))
        return true;
    if (qtKey == Qt::Key_Delete)
        return decimalSeparator == QLatin1Char('.');
    return false;
}

long double advantageFrom(Machine m, long double a, long double b)
{
    switch (m) {
    // The divisor is the difference of the radii, so a small radius of 0 is allowed here: R 10 and
    // r 0 give 20 / 10 = 2.
    case Machine::DiffPully: return a - b != 0 ? 2 * a / (a - b) : AdvantageNaN;
    case Machine::Piston: return b != 0 ? a * a / (b * b) : AdvantageNaN;
    case Machine::Screw: return b != 0 ? TwoPi * a / b : AdvantageNaN;
    default: return b != 0 ? a / b : AdvantageNaN;
    }
}

long double secondFrom(Machine m, long double ta, long double a)
{
    // Each formula below divides by the advantage, so one test covers them all.
    if (ta == 0)
        return AdvantageNaN;
    switch (m) {
    // 2R / (R - r) = TA solved for r: R 10 at TA 10 gives 10 - 20 / 10 = 8.
    case Machine::DiffPully: return a - 2 * a / ta;
    case Machine::Piston: return rootOf(a * a / ta);
    case Machine::Screw: return TwoPi * a / ta;
    default: return a / ta;
    }
}

long double firstFrom(Machine m, long double ta, long double b)
{
    switch (m) {
    // At TA 2 the divisor vanishes; above it, r 8 at TA 10 gives 80 / 8 = 10. The other machines
    // only multiply by the advantage, so for them a TA of 0 yields 0 and not NaN.
    case Machine::DiffPully: return ta - 2 != 0 ? b * ta / (ta - 2) : AdvantageNaN;
    case Machine::Piston: return rootOf(b * b * ta);
    case Machine::Screw: return b * ta / TwoPi;
    default: return b * ta;
    }
}

namespace {

// A value the user typed (a number, or one that is no valid entry) counts as
// entered; a value the window wrote or the field's start does not.
bool enteredInto(const Sheet &s, const char *field)
{
    // Invalid has to count as entered: otherwise the handler would take a rejected figure for one
    // of its own and overwrite or empty it while the user is still correcting it.
    const FieldState state = s.state(QString::fromLatin1(field));
    return state == FieldState::Typed || state == FieldState::Invalid;
}

// Radii are compared once the user has typed both: a radius still at its start,
// or one the window computed, is no entry to contradict.
bool bothRadiiTyped(const Sheet &s)
{
    return s.isTyped("DPBigR") && s.isTyped("DPLittleR");
}

} // namespace

bool pulleyRadiiDiffer(const Sheet &s)
{
    const long double big = *s["DPBigR"], small = *s["DPLittleR"];
    // The last term matters only when the radii are equal: 5 and 5 fails, 0 and 0 passes.
    return !bothRadiiTyped(s) || big != small || big == 0;
}

bool pulleyRadiiInOrder(const Sheet &s)
{
    // Equal radii pass, so that a pair breaks this check or pulleyRadiiDiffer but never both, and
    // one message applies.
    return !bothRadiiTyped(s) || *s["DPLittleR"] <= *s["DPBigR"];
}

bool pulleyAdvantageAboveTwo(const Sheet &s)
{
    // Only a typed advantage is judged: a computed 2, from R 10 and r 0, passes although a typed 2
    // does not.
    return !s.isTyped("DPTA") || *s["DPTA"] > 2;
}

bool inclineHeightNotAboveLength(const Sheet &s)
{
    // One typed side alone passes, even a height of 3 while the length still shows its starting 0.
    return !s.isTyped("IPL") || !s.isTyped("IPH") || *s["IPH"] <= *s["IPL"];
}

bool inclineAdvantageAtLeastOne(const Sheet &s)
{
    return !s.isTyped("IPTA") || *s["IPTA"] >= 1;
}

void mechanicalKeyUp(Sheet &s, Machine m)
{
    const MachinePage &p = machinePage(m);
    const Number ta = s[p.advantage], a = s[p.first], b = s[p.second];
    const bool taEntered = enteredInto(s, p.advantage), aEntered = enteredInto(s, p.first),
               bEntered = enteredInto(s, p.second);
    // The one value the user did not type follows from the two typed; with all
    // three typed, the second follows from the advantage and the first.
    const char *follows = nullptr;
    Number value;
    // The order of the branches sets the priority. With N 40 and n 10 typed, typing TA 5 as well
    // lands here and replaces n by 40 / 5 = 8, while N stays.
    if (taEntered && aEntered) {
        follows = p.second;
        // An invalid entry has no number, so the result is empty too; `follows` is set all the
        // same, and the loop below then clears the old figure.
        value = apply([m](long double t, long double x) { return secondFrom(m, t, x); }, ta, a);
    } else if (taEntered && bEntered) {
        follows = p.first;
        value = apply([m](long double t, long double x) { return firstFrom(m, t, x); }, ta, b);
    } else if (aEntered && bEntered) {
        follows = p.advantage;
        value = apply([m](long double x, long double y) { return advantageFrom(m, x, y); }, a, b);
    }
    for (const char *name : {p.advantage, p.first, p.second}) {
        // Compares pointers, not text. That works because `follows` is copied from the same
        // MachinePage, and it matches nothing while it is null.
        if (name == follows) {
            s.set(name, value);
        } else if (!enteredInto(s, name)) {
            // Nothing follows for it: a figure from values no longer there goes;
            // the start (0) stays.
            const Number v = s[name];
            // Looks at the number alone, so a computed 0 stays as well as a starting one.
            if (!(v && *v == 0))
                s.set(name, Number());
        }
    }
}

Machine machineFromPage(const QString &pageName)
{
    // The row's index is the enumerator, by the order of the table.
    for (int i = 0; i < MachineCount; ++i)
        if (pageName == QLatin1String(MachinePages[i].page))
            return Machine(i);
    return Machine::DiffPully;
}

Report mechanicalAdvantageReport(const FieldTexts &t)
{
    return mechanicalAdvantageReport(machineFromPage(t["TAControl"]), t);
}

Report mechanicalAdvantageReport(Machine m, const FieldTexts &t)
{
    const MachinePage &p = machinePage(m);
    auto n = [&t](const char *name) { return reportNumber(t[QString::fromLatin1(name)]); };
    const QString ta = n(p.advantage), a = n(p.first), b = n(p.second);
    QStringList l{" THEORETICAL ADVANTAGE"};
    // The wording differs by machine beyond the names: the first four add " : 1" to the advantage,
    // the last four do not. The tests compare several of these lines letter by letter, spaces
    // included.
    switch (m) {
    case Machine::DiffPully:
        l << " --- Differential Pulley ---" << " Theoretical Advantage: " + ta + " : 1"
          << " Radius of large pulley, R: " + a << " Radius of small pulley, r: " + b;
        break;
    case Machine::Gears:
        l << " --- Gears --- " << " Theoretical Advantage: " + ta + " : 1"
          << " Number gear teeth on large gear, N: " + a << " Number of gear teeth on small gear, n: " + b;
        break;
    case Machine::InclPlane:
        l << " --- Inclined Plane --- " << " Theoretical Advantage: " + ta + " : 1"
          << " Length of incline, l: " + a << " Height of incline, h: " + b;
        break;
    case Machine::Lever:
        l << " --- Lever --- " << " Theoretical Advantage: " + ta + " : 1" << " Length of force side, L: " + a
          << " Length of lift side, l: " + b;
        break;
    case Machine::Piston:
        l << " --- Piston --- " << " Theoretical Advantage: " + ta << " Radius of large piston, R: " + a
          << " Radius of small pisotn, r: " + b;
        break;
    case Machine::Screw:
        l << " --- Screw --- " << " Theoretical Advantage: " + ta << " Length of jack lever, l: " + a
          << " Height of screw tooth, h: " + b;
        break;
    case Machine::Wedge:
        l << " --- Wedge --- " << " Theoretical Advantage: " + ta << " Length of wedge, l: " + a
          << " Height of wedge, h: " + b;
        break;
    // The second dimension takes its caption from the page table, colon included, so a change to
    // that caption also changes this report.
    case Machine::WheelAxle:
        l << " --- Wheel and Axle --- " << " Theoretical Advantage: " + ta << " Length of lever, l: " + a
          << " " + QString::fromLatin1(p.secondCaption) + " " + b;
        break;
    }
    Report r;
    r.clipboard = l;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::engineering
