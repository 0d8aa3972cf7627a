#pragma once
// Test support of the engineering calculators (tests only): readable QString
// failures, and typing into a window's sheet as the window does on a key.

#include "core/field_sheet_testing.h"
#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &lines, std::ostream *os)
{
    *os << "\n";
    for (const QString &line : lines)
        *os << "  \"" << line.toStdString() << "\"\n";
}

namespace velmar::engineering::testing {

// A field and the text it is to show.
struct Shown {
    const char *field;
    const char *text;
};

// Types `text` into the field, then runs `handler` with that field being typed
// in, as the window does on the key's release.
template <class Handler>
void typeText(Sheet &s, const char *field, const QString &text, Handler &&handler)
{
    ::velmar::testing::typeAndRun(s, field, text, std::forward<Handler>(handler));
}

// The same with a number.
template <class Handler>
void typeValue(Sheet &s, const char *field, long double value, Handler &&handler)
{
    ::velmar::testing::typeAndRun(s, field, value, std::forward<Handler>(handler));
}

// The same with a handler that is given the field typed in
// (`void handler(Sheet &, const QString &field)`).
template <class Handler>
void typeIntoField(Sheet &s, const char *field, long double value, Handler &&handler)
{
    typeValue(s, field, value, [&](Sheet &sheet) { handler(sheet, QString::fromLatin1(field)); });
}

inline void expectShown(const Sheet &s, const std::vector<Shown> &shown, const std::string &context = {})
{
    for (const Shown &e : shown)
        EXPECT_EQ(s.text(QString::fromLatin1(e.field)).toStdString(), e.text) << context << ": " << e.field;
}

inline void expectEmpty(const Sheet &s, std::initializer_list<const char *> names, const std::string &context = {})
{
    for (const char *name : names)
        EXPECT_TRUE(s.isEmpty(QString::fromLatin1(name))) << context << ": " << name << " shows "
                                                          << s.text(QString::fromLatin1(name)).toStdString();
}

} // namespace velmar::engineering::testing
