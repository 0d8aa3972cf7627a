#pragma once
// Test support of the household calculators: typing into a window's sheet as
// the user does, and readable QString failures.

#include "core/field_sheet_testing.h"
#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <utility>
#include <vector>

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

namespace velmar::household::testing {

// A value typed into a field, and a text a field is to show.
using Keys = std::vector<std::pair<const char *, long double>>;
using Texts = std::vector<std::pair<const char *, const char *>>;

// Types `text` into the field and releases a key there: `keyUp(s, field)` runs
// while the field is the one being typed in, as the window runs its handler.
template <class KeyUp>
void typeText(Sheet &s, const char *field, const QString &text, KeyUp &&keyUp)
{
    ::velmar::testing::typeAndRun(s, field, text, [&](Sheet &sheet) { keyUp(sheet, QString::fromLatin1(field)); });
}

// Types the values one after another, each into its field.
template <class KeyUp>
void typeKeys(Sheet &s, const Keys &keys, KeyUp &&keyUp)
{
    for (const auto &[field, value] : keys)
        ::velmar::testing::typeAndRun(s, field, value, [&](Sheet &sheet) { keyUp(sheet, QString::fromLatin1(field)); });
}

// The fields' texts against the expected ones, with `context` in a failure.
inline std::vector<std::string> differences(const Sheet &s, const Texts &expected)
{
    std::vector<std::string> wrong;
    for (const auto &[field, text] : expected) {
        const QString shown = s.text(QString::fromLatin1(field));
        if (shown != QString::fromUtf8(text))
            wrong.push_back(std::string(field) + " shows \"" + shown.toStdString() + "\", not \"" + text + "\"");
    }
    return wrong;
}

} // namespace velmar::household::testing
