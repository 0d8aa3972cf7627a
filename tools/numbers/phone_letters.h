#pragma once
// The phone number letters' logic: the keypad's letter groups, the letter
// combinations of a number in keypad order (the last digit varying fastest),
// the elapsed-time text and the report.

#include "core/calculator_design.h"
#include "core/report.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmar::numbers {

inline constexpr int PhoneFieldLength = 5;

// The letters of a digit on the keypad ("0" and "1" stay digits); Q and Z only
// on a keypad that has them.
QString phoneKeypadGroup(QChar digit, bool withQAndZ);

// The combinations of a number, one after the other.
class PhoneCombinations {
public:
    // `digits` holds only digits; `separatorAfter` > 0 puts " - " after that many
    // letters of each combination.
    PhoneCombinations(const QString &digits, bool withQAndZ, int separatorAfter = 0);
    // The number of combinations (the product of the groups' sizes; 0 for no digits).
    long long count() const;
    // The next combination; false when every one was given.
    bool next(QString &combination);
    // How many were given so far.
    long long given() const { return m_given; }

private:
    std::vector<QString> m_groups;
    std::vector<int> m_index;
    int m_separatorAfter = 0;
    bool m_done = false;
    long long m_given = 0;
};

// Every combination of a number (for small numbers).
QStringList phoneCombinations(const QString &digits, bool withQAndZ, int separatorAfter = 0);

// "Solving Time Elapsed = m minutes s seconds ms milliseconds" for an elapsed
// time in milliseconds; "... less than 50 milliseconds" below 50 ms.
QString phoneElapsedText(long long milliseconds);

// The number line and the report: the two fields' texts and the combinations.
QString phoneNumberLine(const QString &first, const QString &second);
Report phoneReport(const QString &first, const QString &second, const QStringList &combinations);

// The window's design table.
const design::Design &phoneLettersDesign();

} // namespace velmar::numbers
