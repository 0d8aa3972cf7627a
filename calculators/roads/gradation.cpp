#include "calculators/roads/gradation.h"

#include "platform/number_format.h"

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

QString gradationResultText(long double value, QChar separator)
{
    return QString::fromStdString(formatFixed(value, 5, 1, char(separator.toLatin1())));
}

QString sieveName(int row)
{
    return QStringLiteral("S%1").arg(row);
}

QString resultsSieveName(int row)
{
    return QStringLiteral("S%1b").arg(row);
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
