#pragma once
// The tap drill fit: the relation between a fastener's outside diameter OD
// (inches), its threads per inch TPI, the percentage of full thread FT and the
// drill size DS,
//     DS = OD - FT * 0.013 / TPI,
// solved for whichever of the four was not entered, and the report.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

namespace velmar::gauges {

inline constexpr long double ThreadConstant = 0.013L;
inline constexpr long double LargestInches = 3;
inline constexpr long double LargestMillimetres = 76.2L;

inline const QString TapDrillSizingCaption = QStringLiteral("Tap Drill Sizing");
inline const QString OverThreeInches =
    QStringLiteral("Tap Drill sizing not supported over 3 inches.  See 'Help' for more info.");
inline const QString OverMillimetres =
    QStringLiteral("Tap Drill sizing not supported over 76.2 millimeters.  See 'Help' for more info.");

// Which quantities the user has typed (computed values never count).
struct TapEntered {
    bool diameter = false;
    bool threads = false;
    bool fullThread = false;
    bool drillSize = false;
};

// The four imperial values (none: the field is empty or holds no valid number).
struct TapValues {
    Number od = 0;
    Number tpi = 0;
    Number ft = 0;
    Number ds = 0;
};

enum class TapUnknown { None, DrillSize, FullThread, Threads, Diameter };

struct TapSolution {
    TapUnknown solved = TapUnknown::None;   // None: nothing changes
    long double value = 0;
    // Not empty: the value would come out negative; the window shows this
    // message and clears the quantity instead of showing it.
    QString refusal;
};

// The rules, tried in order (a: DS from OD, TPI, FT; b: FT from OD, TPI, DS;
// c: TPI from OD, FT, DS; d: DS from OD typed as 0; e: OD from TPI, FT, DS);
// the first whose values are not 0 and whose quantities were typed decides. A
// value a rule needs that is none makes the rule fail.
TapSolution solveTapDrill(const TapValues &v, const TapEntered &entered);

// What the window keeps between keys: the quantities typed since it opened (or
// since Clear). A refused result's message is asked for at every key; the frame
// shows it once, when the field is left.
struct TapFitState {
    TapEntered entered;
};

// A key released in one of the eight fields (`key` a Qt::Key; 0 when the field
// rounded its text on leaving): its twin in the other group follows it, the key
// marks its quantity typed (keyEntersValue), and the fit is solved on the
// imperial fields, the closest drills of GAUGE.STO found for the drill size.
// A quantity the typed ones point at that can no longer be solved (a value it
// needs is empty or no valid number) is emptied with the closest drills.
// Returns the message of a refused result to show, else an empty text. Throws
// GaugeFileError when GAUGE.STO cannot be read.
QString tapFieldTyped(Sheet &s, const QString &field, int key, TapFitState &state);
// After the frame's Clear: no designations, nothing typed.
void clearTapFit(Sheet &s, TapFitState &state);

// True when releasing `key` (a Qt::Key) in a field means the user typed its
// value: digits of the main keyboard or the keypad, the decimal point or comma,
// Backspace and Delete.
bool keyEntersValue(int key);

// The report body (18 lines) of the fields' shown texts; the clipboard and the
// printer get " CALCULATE TAP DRILL FIT" before it, convert.txt a line of three
// spaces, 48 asterisks, a blank line and " -------- CALCULATE TAP DRILL FIT --------".
Report tapDrillFitReport(const FieldTexts &t);

// The tap drill fit window's design table.
const design::Design &tapDrillFitDesign();

} // namespace velmar::gauges
