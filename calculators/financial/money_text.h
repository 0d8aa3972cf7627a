#pragma once
// What the pop-up calculator's money windows share: the texts of their results,
// the payment periods of their lists, the outcome of a Solve and the lines they
// send to the calculator's tape.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <iterator>

namespace velmar::financial {

// Caption of the money windows' error boxes.
inline const QString ErrorTitle = QStringLiteral("ERROR!");
// Shown when the values entered lead to no finite result (a rate of -100 % or
// below, a result beyond the range of numbers).
inline const QString NoResultMessage = QStringLiteral("The values entered give no result that can be shown.");

// fixed(p, d): d decimals, rounded to d decimals or p significant digits where
// that keeps fewer; exponent form when the integer part has more than p digits.
// Empty for a value that is not finite.
QString fixedText(long double value, int precision, int decimals, char separator = '.');
// general(p): p significant digits in the shortest form.
QString generalText(long double value, int precision, char separator = '.');

// The payment-period list of the Financial, Loan and Interest windows.
inline constexpr const char *PeriodItems[] = {"Annual", "Day (360)", "Day (365)", "Monthly",
                                              "Quarterly", "Semi-Annual", "Weekly"};
inline const QStringList PeriodNames(std::begin(PeriodItems), std::end(PeriodItems));
// Periods a year of an entry of PeriodNames (360 and 365 for the two day counts,
// whatever the year); 1 for a text not in the list.
int periodsPerYear(const QString &period);

// "caption text": a tape line of a labelled box.
inline QString tapeLine(const QString &caption, const QString &text)
{
    return caption + QLatin1Char(' ') + text;
}

// The calls of SendLinesToTape a Solve makes, each of up to five lines.
using TapeCalls = QList<QStringList>;
// The lines those calls append (Line1 always, the others when not empty).
QStringList tapeLines(const TapeCalls &calls);
// The report of Copy and Print: the lines the tape gets.
Report tapeReport(const TapeCalls &calls);

// The outcome of a Solve: a message (with its box caption) and nothing else, or
// the texts to write into the fields (by component name) and whether the tape
// gets the window's lines.
struct Solution {
    QString title;
    QString message;
    QList<QPair<QString, QString>> texts;
    bool tape = false;

    bool failed() const { return !message.isEmpty(); }
    // The text written into `name`, or `otherwise` when the Solve writes none.
    QString text(const QString &name, const QString &otherwise = QString()) const;
};

Solution failure(const QString &message, const QString &title = ErrorTitle);

// The value of a box for a Solve: 0 when it is empty (a Solve asks for the
// values it needs by their being 0).
long double amountOf(const Sheet &s, const char *name);
// Whether any of the boxes holds a text that is no number or a number out of
// its range (the frame tells of it when the box is left).
bool holdsNonsense(const Sheet &s, std::initializer_list<const char *> boxes);
// Writes a Solve's texts into its boxes as the Solve wrote them (a value
// beyond a box's range, or a text longer than the box takes typed (the sheet's
// typing limit of the box), as a value the box shows in its decimals or
// shorter; an empty text empties it).
void writeSolution(Sheet &s, const Solution &solution);

} // namespace velmar::financial
