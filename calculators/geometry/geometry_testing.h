#pragma once
// Test helpers of the geometry solvers: solve a page by its tab caption from
// texts given by component name, and read the texts the fields hold afterwards.

#include "calculators/geometry/solver.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace velmar::geometry::testing {

using Texts = std::map<std::string, QString>;

inline const PageLayout &pageOf(const SolverWindowLayout &window, const char *tab)
{
    for (const PageLayout &p : window.pages)
        if (QString::fromUtf8(p.tab) == QString::fromUtf8(tab))
            return p;
    ADD_FAILURE() << "no page " << tab;
    return window.pages.front();
}

inline QStringList fieldTexts(const PageLayout &page, const Texts &in)
{
    QStringList texts;
    for (const FieldLayout &f : page.fields) {
        const auto it = in.find(f.name);
        texts << (it == in.end() ? QString() : it->second);
    }
    for (const auto &[name, text] : in) {
        bool found = false;
        for (const FieldLayout &f : page.fields)
            found = found || name == f.name;
        EXPECT_TRUE(found) << "no field " << name << " on " << page.tab;
    }
    return texts;
}

struct Solved {
    SolveResult result;
    Texts after;        // every field's text after the writes (Solved only)
    QStringList tape;   // the tape lines (Solved only)
};

inline Solved solve(const SolverWindowLayout &window, const char *tab, const Texts &in, int option = 0,
                    char separator = '.')
{
    const PageLayout &page = pageOf(window, tab);
    QStringList texts = fieldTexts(page, in);
    Solved s{solvePage(page, texts, option, separator), {}, {}};
    if (s.result.outcome == Outcome::Solved) {
        for (const auto &[field, text] : s.result.writes)
            texts[field] = text;
        s.tape = tapeLines(tapeCalls(page, texts, option));
    }
    for (std::size_t i = 0; i < page.fields.size(); ++i)
        s.after[page.fields[i].name] = texts.at(int(i));
    return s;
}

// Reads a result text as a number ('.' separator).
inline long double number(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

// Simpson's rule over [a, b] with n (even) slices: an independent integral.
template <class F>
long double simpson(F f, long double a, long double b, int n = 2000)
{
    const long double h = (b - a) / n;
    long double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        sum += f(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

} // namespace velmar::geometry::testing

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '"' << l.join(QStringLiteral("|")).toStdString() << '"';
}
QT_END_NAMESPACE
