#pragma once
// What the money windows of the pop-up calculator share on the calculator frame:
// the two button rows with Close in place of Cancel, and a Solve on the
// window's sheet: its outcome written into the fields, told in a box, or sent
// to the calculator's tape. (Their amount boxes are money_rows.h's.)

#include "calculators/financial/money_text.h"
#include "core/calculator_frame.h"

#include <QStringList>

#include <functional>

namespace velmar::financial {

// The frame's buttons as the money windows have them: Cancel reads "&Close",
// Help (and F1) open the window's topic of the help file, Home is left out;
// `rows` names the buttons of each row at the bottom of the window, evenly spread.
void arrangeMoneyButtons(CalculatorFrame &window, const QString &closeHint, const QList<QStringList> &rows,
                         const QString &clearHint = QString());

// Appends the lines of the calls to the open calculator's tape.
void sendToTape(const TapeCalls &calls);

// A Solve on the sheet: when one of `inputs` holds nonsense, the `results` are
// emptied and nothing is solved; otherwise the solution's texts are written,
// then its message is shown in its box or, when it says so, the lines `tape`
// makes of the sheet's texts go to the calculator's tape.
void solveOnSheet(QWidget *window, Sheet &s, std::initializer_list<const char *> inputs,
                  std::initializer_list<const char *> results, const std::function<Solution()> &solve,
                  const std::function<TapeCalls(const FieldTexts &)> &tape);

} // namespace velmar::financial
