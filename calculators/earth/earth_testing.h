#pragma once
// Test support of the earth calculators' logic: typing into a window's sheet,
// field texts with ".", English month and day names for a test's life, and
// readable QString failures.

#include "core/field_sheet_testing.h"
#include "core/field_sheet.h"
#include "platform/number_format.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

// Texts print as text in a failing test's message.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &lines, std::ostream *os)
{
    *os << '[' << lines.join(QStringLiteral("|")).toStdString() << ']';
}

namespace velmar::earth::testing {

// English number and day names for a test's life (1,000 in range messages),
// the locale before restored after it.
class EnglishLocale {
public:
    EnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishLocale() { QLocale::setDefault(m_saved); }
    EnglishLocale(const EnglishLocale &) = delete;
    EnglishLocale &operator=(const EnglishLocale &) = delete;

private:
    QLocale m_saved;
};

// The sheet of a window's design as it opens, numbers written with ".".
inline Sheet openSheet(const design::Design &design)
{
    Sheet s = designSheet(design);
    s.setSeparator(QLatin1Char('.'));
    return s;
}

// Types `text` into `field` and runs `handler` as the key release in it does.
inline void typeKey(Sheet &s, const char *field, const QString &text, const std::function<void(Sheet &)> &handler)
{
    ::velmar::testing::typeAndRun(s, field, text, handler);
}

// The text of `v` in a field of `decimals` decimals, with ".".
inline QString fieldText(long double v, int decimals)
{
    return QString::fromStdString(formatFieldValue(v, decimals));
}

} // namespace velmar::earth::testing
