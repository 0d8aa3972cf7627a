#pragma once
// What the pop-up calculator's own windows (the financial, currency and
// geometry windows) reach of the calculator, without its window's header: its
// tape, its button help and its currency list. Each does nothing (or gives
// nothing) when no calculator is open.

#include <QString>
#include <QStringList>

class QObject;

namespace velmar {

// Appends up to five lines to the open calculator's tape: Line1 always, the
// others when not empty.
void SendLinesToTape(const QString &line1, const QString &line2 = QString(), const QString &line3 = QString(),
                     const QString &line4 = QString(), const QString &line5 = QString());

// Shows one topic of CALC.ELP for the button `sender` (the calculator's help window).
void showCalculatorButtonHelp(QObject *sender, const QString &topic);

// Whether a calculator is open.
bool calculatorOpen();

// The calculator's currency list (section "Currency Factors"): names and
// factors, one each a currency.
QStringList calculatorCurrencyNames();
QStringList calculatorCurrencyFactors();
void setCalculatorCurrencies(const QStringList &names, const QStringList &factors);

} // namespace velmar
