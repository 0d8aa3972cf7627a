#pragma once
// Test support of the health calculators: readable QString failures.

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &lines, std::ostream *os)
{
    *os << '{';
    for (const QString &line : lines)
        *os << "\n  \"" << line.toStdString() << '"';
    *os << " }";
}
