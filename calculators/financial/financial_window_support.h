#pragma once
// What the money windows of the pop-up calculator share on the calculator frame:
// the lime-on-black amount boxes, the two button rows with Help through the
// calculator's button help and Close in place of Cancel, and a Solve on the
// window's sheet: its outcome written into the fields, told in a box, or sent to
// the calculator's tape.

#include "calculators/financial/money_text.h"
#include "core/calculator_frame.h"

#include <QRect>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QComboBox;
class QDialog;
class QLabel;
class QSpinBox;

namespace velmar::financial {

// The most an amount box takes: about what its 13 characters hold with cents.
inline constexpr double MostAmount = 9999999999;
// A start outside every box's range: the box opens empty, as these windows open
// their boxes.
inline constexpr double OpensEmpty = -design::NoLimit;

// The amount boxes' look: bold lime text on black, right-aligned.
void styleAmountBox(QWidget *box);

// The frame's buttons as the money windows have them: Cancel reads "&Close",
// Help shows the calculator's button help on `topic` (section of CALC.ELP), Home
// is left out; `rows` names the buttons of each row at the bottom of the window,
// evenly spread.
void arrangeMoneyButtons(CalculatorFrame &window, const QString &topic, const QString &closeHint,
                         const QList<QStringList> &rows, const QString &clearHint = QString());

// Appends the lines of the calls to the open calculator's tape.
void sendToTape(const TapeCalls &calls);

// A Solve on the sheet: when one of `inputs` holds nonsense, the `results` are
// emptied and nothing is solved; otherwise the solution's message is shown in
// its box, or its texts are written and, when it says so, the lines `tape` makes
// of the sheet's texts go to the calculator's tape.
void solveOnSheet(QWidget *window, Sheet &s, std::initializer_list<const char *> inputs,
                  std::initializer_list<const char *> results, const std::function<Solution()> &solve,
                  TapeCalls (*tape)(const FieldTexts &));

// Transitional (windows not yet on the sheet) ------------------------------------------------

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
// Shows a Solve's message, or writes its texts into the named boxes; then, when
// the Solve says so, appends the lines of `tape` (taken after the texts are
// written) to the calculator's tape.
void showSolution(CalculatorFrame &window, const Solution &solution, const std::function<TapeCalls()> &tape);
// Keeps a list's position in custom.ini (`section`, `key`): read now (a value
// outside the list selects `defaultPosition`), written when the window is
// deactivated (when `onDeactivation`) and when it closes.
void keepListPosition(QDialog *window, QComboBox *list, const QString &section, const QString &key,
                      int defaultPosition, bool onDeactivation);
// The value of a numeric box: 0 when empty, a NumericConversionError (which the
// frame's guard shows) when it holds no number.
long double valueOf(const CalculatorFrame &window, const char *name);

} // namespace velmar::financial
