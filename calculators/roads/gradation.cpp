#include "calculators/roads/gradation.h"

#include <algorithm>

namespace velmar::roads {

GradationRanges passingFromRetained(const GradationRanges &retained)
{
    long double sumLo = 0, sumHi = 0;
    for (const GradationRange &r : retained) {
        sumLo += r.lower;
        sumHi += r.upper;
    }
    GradationRanges passing;
    long double cumLo = 0, cumHi = 0;
    for (int i = 0; i < GradationRows; ++i) {
        cumLo += retained[i].lower;
        cumHi += retained[i].upper;
        // What the rows below must (lower) or may (upper) still retain.
        const long double remLo = sumLo - cumLo;
        const long double remHi = std::min<long double>(sumHi - cumHi, 100);
        const long double cumHiLimited = std::min<long double>(cumHi, 100);
        passing[i].lower = remLo > 100 - cumHiLimited ? remLo : 100 - cumHiLimited;
        passing[i].upper = remHi < 100 - cumLo ? remHi : 100 - cumLo;
    }
    return passing;
}

GradationRanges retainedFromPassing(const GradationRanges &passing)
{
    GradationRanges retained;
    GradationRange previous{100, 100};
    for (int i = 0; i < GradationRows; ++i) {
        const long double a = previous.lower - passing[i].upper;
        const long double b = previous.upper - passing[i].lower;
        retained[i] = {std::min(a, b), std::max(a, b)};
        previous = passing[i];
    }
    return retained;
}

GradationResults passingFromRetainedResults(const std::array<long double, GradationRows> &values,
                                            const std::array<bool, GradationRows> &hasSieve)
{
    GradationResults results;
    long double run = 100 - values[0];
    results[0] = run;
    for (int i = 1; i < GradationRows; ++i) {
        run -= values[i];
        if (hasSieve[i])
            results[i] = run;
    }
    return results;
}

GradationResults retainedFromPassingResults(const std::array<long double, GradationRows> &values,
                                            const std::array<bool, GradationRows> &hasSieve)
{
    GradationResults results;
    results[0] = 100 - values[0];
    for (int i = 1; i < GradationRows; ++i)
        if (hasSieve[i])
            results[i] = values[i - 1] - values[i];
    return results;
}

QString sieveName(int row)
{
    return QStringLiteral("S%1").arg(row);
}

QString resultsSieveName(int row)
{
    return QStringLiteral("S%1b").arg(row);
}

namespace {

QString rowName(const char *format, int row)
{
    return QString::asprintf(format, row);
}

// Everything the window shows emptied: inputs 0, results and sieves empty.
void emptyGradation(Sheet &s)
{
    for (int i = 1; i <= GradationRows; ++i) {
        for (const char *input : {"F%d", "F%dB", "F%dR"})
            s.set(rowName(input, i), 0);
        for (const char *result : {"T%d", "T%dB", "T%dR"})
            s.clear(rowName(result, i));
    }
    clearSieves(s);
}

void setDirection(Sheet &s, bool retained)
{
    s.setIndex("PRGroup", retained ? 0 : -1);
    s.setIndex("TPPGroup", retained ? -1 : 0);
    // The input column first: what Solve converts from.
    s.setText("Label9", retained ? QStringLiteral("Percent Passing") : QStringLiteral("Percent Retained"));
    s.setText("Label10", retained ? QStringLiteral("Percent Retained") : QStringLiteral("Percent Passing"));
    // Blue while retained is computed, red while passing is.
    for (const char *heading : {"Label9", "Label10"})
        s.setColour(QString::fromLatin1(heading), retained ? design::Colour::Blue : design::Colour::Red);
}

void solveRanges(Sheet &s, bool toPassing)
{
    GradationRanges input;
    bool known = true;
    for (int i = 0; i < GradationRows; ++i) {
        const Number lower = s[rowName("F%d", i + 1)], upper = s[rowName("F%dB", i + 1)];
        known = known && lower && upper;
        input[i] = {lower.valueOr(0), upper.valueOr(0)};
    }
    if (!toPassing)
        for (int i = 0; i < GradationRows; ++i)
            if (isPanRow(input[i]) && s[rowName("F%d", i + 1)] && s[rowName("F%dB", i + 1)])
                s.setIndex(sieveName(i + 1), PanItem);
    const GradationRanges out = toPassing ? passingFromRetained(input) : retainedFromPassing(input);
    // Every row's results take every row's inputs: none from an empty or wrong one.
    for (int i = 0; i < GradationRows; ++i) {
        s.set(rowName("T%d", i + 1), known ? Number(out[i].lower) : Number());
        s.set(rowName("T%dB", i + 1), known ? Number(out[i].upper) : Number());
    }
}

void solveResults(Sheet &s, bool toPassing)
{
    std::array<long double, GradationRows> values{};
    std::array<bool, GradationRows> hasSieve{};
    std::array<bool, GradationRows> known{};
    for (int i = 0; i < GradationRows; ++i) {
        const Number v = s[rowName("F%dR", i + 1)];
        values[i] = v.valueOr(0);
        known[i] = bool(v);
        hasSieve[i] = s.index(resultsSieveName(i + 1)) >= 0;
    }
    const GradationResults out =
        toPassing ? passingFromRetainedResults(values, hasSieve) : retainedFromPassingResults(values, hasSieve);
    // Passing takes every row down to it; retained a row and the one above.
    bool allAbove = true;
    for (int i = 0; i < GradationRows; ++i) {
        allAbove = allAbove && known[i];
        const bool inputsKnown = toPassing ? allAbove : known[i] && (i == 0 || known[i - 1]);
        if (out[i])
            s.set(rowName("T%dR", i + 1), inputsKnown ? Number(*out[i]) : Number());
    }
}

} // namespace

bool retainedOut(const Sheet &s)
{
    return s.index("PRGroup") == 0;
}

void solveGradation(Sheet &s)
{
    const bool toPassing = !retainedOut(s);
    if (s.index("PageControl") == 0)
        solveRanges(s, toPassing);
    else
        solveResults(s, toPassing);
}

void gradationInputTyped(Sheet &s, const QString &field)
{
    // The figures a Solve would give now, on a copy: those that differ were
    // computed from what the field held before.
    Sheet now = s;
    solveGradation(now);
    for (int i = 1; i <= GradationRows; ++i)
        for (const char *result : {"T%d", "T%dB", "T%dR"}) {
            const QString name = rowName(result, i);
            // Those that stand are written again as they are: brought up to date.
            s.set(name, s.text(name) == now.text(name) ? s[name] : Number());
        }
    // "Pan" marks a row of 0 -- 0; it goes when that range does.
    for (int i = 1; i <= GradationRows; ++i) {
        const QString sieve = sieveName(i);
        if (s.index(sieve) != PanItem)
            continue;
        const Number lower = s[rowName("F%d", i)], upper = s[rowName("F%dB", i)];
        const bool typedInRow = field == rowName("F%d", i) || field == rowName("F%dB", i);
        const bool stillPan = !typedInRow || (lower && upper && isPanRow({*lower, *upper}));
        s.setIndex(sieve, stillPan ? PanItem : -1);
    }
}

void retainedChosen(Sheet &s)
{
    setDirection(s, true);
    emptyGradation(s);
}

void passingChosen(Sheet &s)
{
    setDirection(s, false);
    emptyGradation(s);
}

void gradationPageChosen(Sheet &s)
{
    if (s.index("PageControl") != 1)
        return;
    const bool wasRetained = retainedOut(s);
    setDirection(s, false);
    if (wasRetained)
        emptyGradation(s);
}

void clearSieves(Sheet &s)
{
    for (int i = 1; i <= GradationRows; ++i) {
        s.setIndex(sieveName(i), -1);
        s.setIndex(resultsSieveName(i), -1);
    }
}

Report gradationReport(const FieldTexts &t)
{
    const QString sp = QStringLiteral(" "), three = QStringLiteral("   "), five = QStringLiteral("     ");
    const QString dash = QStringLiteral(" -- ");
    auto field = [&t](const char *format, int row) { return t[QString::asprintf(format, row)]; };
    QStringList clipboard, file;
    if (t["PageControl"] == QLatin1String("Results")) {
        const bool retainedOut = t["PRRadio"] == QLatin1String("1");
        clipboard << QStringLiteral(" GRADATION RESULTS")
                  << (retainedOut ? QStringLiteral(" Sieves                                Percent Passing        Percent Retained")
                                  : QStringLiteral(" Sieves                                Percent Retained        Percent Passing"));
        QStringList sieves, inputs, results;
        for (int i = 1; i <= GradationRows; ++i) {
            const QString sieve = t[resultsSieveName(i)];
            if (sieve.isEmpty())
                continue;
            clipboard << sp + sieve + QString(13, QLatin1Char(' ')) + field("F%dR", i) + QString(30, QLatin1Char(' '))
                             + field("T%dR", i);
            sieves << five + sieve;
            inputs << five + field("F%dR", i);
            results << five + field("T%dR", i);
        }
        const QString passing = QStringLiteral(" Percent Passing"), retained = QStringLiteral(" Percent Retained");
        file << QStringLiteral(" GRADATION RESULTS") << QStringLiteral(" Sieves") << sieves << three
             << (retainedOut ? passing : retained) << inputs << three << (retainedOut ? retained : passing) << results;
        return Report{.clipboard = clipboard, .file = file, .leadIn = LeadIn::ThreeSpaces};
    }
    clipboard << QStringLiteral(" GRADATION SPECIFICATION")
              << QStringLiteral(" Sieves                                Passing/Retained             Total Percent Passing");
    QStringList sieves, inputs, results;
    for (int i = 1; i <= GradationRows; ++i) {
        const QString sieve = t[sieveName(i)];
        if (sieve.isEmpty())
            continue;
        const QString input = field("F%d", i) + dash + field("F%dB", i);
        const QString result = field("T%d", i) + dash + field("T%dB", i);
        clipboard << sp + sieve + QString(11, QLatin1Char(' ')) + input + QString(i == 12 ? 26 : 27, QLatin1Char(' '))
                         + result;
        sieves << sp + sieve;
        inputs << five + input;
        results << five + result;
    }
    file << QStringLiteral(" GRADATION SPECIFICATION") << QStringLiteral(" Sieves") << sieves << three
         << QStringLiteral(" Passing/Retained") << inputs << three << QStringLiteral(" Total Percent Passing") << results;
    return Report{.clipboard = clipboard, .file = file, .leadIn = LeadIn::TwoThreeSpaces};
}

} // namespace velmar::roads
