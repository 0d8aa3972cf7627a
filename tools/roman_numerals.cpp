#include "tools/roman_numerals.h"

#include <QStringList>

#include <algorithm>

namespace velmar::tools {

namespace {

struct Group {
    const char *text;
    int value;
    bool repeats;   // appended as often as it fits
};

// Largest first; a group that does not repeat is appended at most once.
constexpr Group Groups[] = {
    {"m", 1000000, true}, {"cm", 900000, false}, {"d", 500000, false}, {"cd", 400000, false},
    {"c", 100000, true},  {"xc", 90000, false},  {"l", 50000, false},  {"xl", 40000, false},
    {"x", 10000, true},   {"Mx", 9000, false},   {"v", 5000, false},   {"Mv", 4000, false},
    {"M", 1000, true},    {"CM", 900, false},    {"D", 500, false},    {"CD", 400, false},
    {"C", 100, true},     {"XC", 90, false},     {"L", 50, false},     {"XL", 40, false},
    {"X", 10, true},      {"IX", 9, false},      {"V", 5, false},      {"IV", 4, false},
    {"I", 1, true},
};

struct Symbol {
    char c;
    int value;
};
constexpr Symbol Symbols[] = {
    {'I', 1},     {'V', 5},      {'X', 10},      {'L', 50},      {'C', 100},     {'D', 500},       {'M', 1000},
    {'v', 5000},  {'x', 10000},  {'l', 50000},   {'c', 100000},  {'d', 500000},  {'m', 1000000},
};

int symbolValue(QChar c)
{
    for (const Symbol &s : Symbols)
        if (c == QLatin1Char(s.c))
            return s.value;
    return 0;
}

// The value of the pair c1 c2 when it is one of the twelve, else 0.
int pairValue(QChar c1, QChar c2)
{
    for (const Group &g : Groups)
        if (!g.repeats && g.text[1] && c1 == QLatin1Char(g.text[0]) && c2 == QLatin1Char(g.text[1]))
            return g.value;
    return 0;
}

const QString OperationTexts[] = {QStringLiteral("  +"), QStringLiteral("  -"), QStringLiteral("  \u00D7"),
                                  QStringLiteral("  \u00F7")};

} // namespace

QString DecimalToRoman(int n)
{
    QString numeral;
    if (n <= 0)
        return numeral;
    for (const Group &g : Groups) {
        if (g.repeats) {
            const int times = n / g.value;
            for (int i = 0; i < times; ++i)
                numeral += QLatin1String(g.text);
            n -= times * g.value;
        } else if (n >= g.value) {
            numeral += QLatin1String(g.text);
            n -= g.value;
        }
    }
    return numeral;
}

long long RomanToDecimal(const QString &numeral)
{
    long long value = 0;
    for (qsizetype i = 0; i < numeral.size(); ++i) {
        if (i + 1 < numeral.size()) {
            if (const int pair = pairValue(numeral.at(i), numeral.at(i + 1))) {
                value += pair;
                ++i;
                continue;
            }
        }
        value += symbolValue(numeral.at(i));
    }
    return value;
}

bool isRomanSymbol(QChar c)
{
    return symbolValue(c) != 0;
}

RomanResult romanResult(int a, int b, std::optional<RomanOperation> operation, long long lastResult)
{
    long long r = lastResult;
    if (operation) {
        switch (*operation) {
        case RomanOperation::Plus: r = static_cast<long long>(a) + b; break;
        case RomanOperation::Minus: r = static_cast<long long>(a) - b; break;
        case RomanOperation::Times: r = static_cast<long long>(a) * b; break;
        case RomanOperation::DividedBy:
            if (b == 0)
                return {0, RomanDivisionByZero};
            r = static_cast<long long>(a) / b;   // truncated toward zero
            break;
        }
    }
    if (r > RomanMaximum)
        return {0, RomanTooLarge};
    // 0 and below have no numeral (never the numeral of a value cut to 32 bits).
    return {r, r > 0 ? DecimalToRoman(int(r)) : QString()};
}

Number romanValue(const QString &numeral)
{
    if (numeral.isEmpty() || !std::all_of(numeral.cbegin(), numeral.cend(), isRomanSymbol))
        return {};
    const long long value = RomanToDecimal(numeral);
    return value <= RomanMaximum ? Number(value) : Number();
}

namespace {

struct RomanRow {
    const char *roman;
    const char *decimal;
};
constexpr RomanRow RomanRows[] = {{"RomanEdit", "DecimalEdit"}, {"Roman2Edit", "Decimal2Edit"}};

const RomanRow &romanRow(int row)
{
    return RomanRows[row == 2 ? 1 : 0];
}

} // namespace

void romanTyped(Sheet &s, int row)
{
    const RomanRow &r = romanRow(row);
    // A numeral longer than the field takes converts nothing (the window
    // tells of its length when the field is left).
    s.set(r.decimal, s.isTooLong(r.roman) ? Number() : romanValue(s.text(r.roman)));
    romanComputeResult(s);
}

void romanDecimalTyped(Sheet &s, int row)
{
    const RomanRow &r = romanRow(row);
    const Number n = s[r.decimal];
    s.setText(r.roman, n ? DecimalToRoman(int(*n)) : QString());
    romanComputeResult(s);
}

void romanComputeResult(Sheet &s)
{
    const Number a = s["DecimalEdit"];
    const Number b = s["Decimal2Edit"];
    const int index = s.index("FunctionPick");
    if (!a || !b || index < 0) {
        s.clear({"DecimalEqualEdit", "RomanEqualEdit"});
        return;
    }
    const RomanResult r = romanResult(int(*a), int(*b), RomanOperation(index), 0);
    s.set("DecimalEqualEdit", r.value);
    s.setText("RomanEqualEdit", r.numeral);
}

void romanStart(Sheet &s)
{
    s.setIndex("FunctionPick", 0);
    s.clear("RomanEqualEdit");   // a line of text: the frame empties only the numeric results
    for (const RomanRow &r : RomanRows) {
        const Number n = s[r.decimal];
        s.setText(r.roman, n ? DecimalToRoman(int(*n)) : QString());
    }
}

QString romanOperationWord(int index)
{
    static const char *const Words[] = {"plus", "minus", "multiplied by", "divided by"};
    return index >= 0 && index < 4 ? QLatin1String(Words[index]) : QString();
}

int romanOperationIndex(const QString &text)
{
    for (int i = 0; i < 4; ++i)
        if (text == OperationTexts[i])
            return i;
    return -1;
}

Report romanReport(const FieldTexts &t)
{
    const QString word = romanOperationWord(romanOperationIndex(t["FunctionPick"]));
    auto values = [&](const QString &operationIndent) {
        return QStringList{
            QStringLiteral(" First decimal value: ") + t["DecimalEdit"],
            QStringLiteral(" First Roman Numeral: ") + t["RomanEdit"],
            operationIndent + word,
            QStringLiteral(" Second decimal value: ") + t["Decimal2Edit"],
            QStringLiteral(" Second Roman Numeral: ") + t["Roman2Edit"],
            QStringLiteral("   equals"),
            QStringLiteral(" Decimal result: ") + t["DecimalEqualEdit"],
            QStringLiteral(" Roman Numeral result: ") + t["RomanEqualEdit"],
        };
    };
    const QStringList file = QStringList{QStringLiteral("ROMAN NUMERAL"), QStringLiteral(" ")} + values(QStringLiteral("  "));
    return Report{
        .clipboard = QStringList{QStringLiteral(" ROMAN NUMERAL")} + values(QStringLiteral("   ")),
        .file = file,
        .printer = file,
        .leadIn = LeadIn::Standard,
    };
}

} // namespace velmar::tools
