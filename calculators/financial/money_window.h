#pragma once
// What the money windows of the pop-up calculator share on the calculator frame:
// the lime-on-black amount boxes, radio groups and lists made after the design
// table, the button rows, Close in place of Cancel, and a Solve's outcome shown,
// written and sent to the tape.

#include "calculators/financial/money_text.h"
#include "core/calculator_frame.h"

#include <QRect>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QDialog;
class QLabel;
class QSpinBox;

namespace velmar::financial {

// The amount boxes' look: bold lime text on black, right-aligned.
void styleAmountBox(QWidget *box);

// A radio group: a group box `name` holding one radio button per item
// (`name`Item0, Item1 ...) at `firstTop` + j * `step`, in `columns` columns
// (`itemWidth` wide, or as wide as a column).
QButtonGroup *addRadioGroup(QWidget *parent, const char *name, const QString &caption, const QRect &rect,
                            const QStringList &items, int firstTop, int step, int columns = 1, int itemWidth = 0);
// A selection list (no typing).
QComboBox *addList(QWidget *parent, const char *name, const QRect &rect, const QStringList &items,
                   const QString &hint = QString());
// A whole-number spin field.
QSpinBox *addSpin(QWidget *parent, const char *name, const QRect &rect, int minimum, int maximum, int value);
// A label at design coordinates.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &rect,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// The frame's buttons as the money windows have them: Cancel reads "&Close",
// Help (and F1) open the window's topic of the help file, Home is left out;
// `rows` names the buttons of each row at the bottom of the window, evenly spread.
void arrangeMoneyButtons(CalculatorFrame &window, const QString &closeHint, const QList<QStringList> &rows,
                         const QString &clearHint = QString());

// Shows a Solve's message, or writes its texts into the named boxes; then, when
// the Solve says so, appends the lines of `tape` (taken after the texts are
// written) to the calculator's tape.
void showSolution(CalculatorFrame &window, const Solution &solution, const std::function<TapeCalls()> &tape);
// Appends the lines of the calls to the open calculator's tape.
void sendToTape(const TapeCalls &calls);

// Keeps a list's position in custom.ini (`section`, `key`): read now (a value
// outside the list selects `defaultPosition`), written when the window is
// deactivated (when `onDeactivation`) and when it closes.
void keepListPosition(QDialog *window, QComboBox *list, const QString &section, const QString &key,
                      int defaultPosition, bool onDeactivation);

// The value of a numeric box: 0 when empty, a NumericConversionError (which the
// frame's guard shows) when it holds no number.
long double valueOf(const CalculatorFrame &window, const char *name);

} // namespace velmar::financial
