#include "calculators/construction/concrete.h"

namespace velmar {

long double feetFromFeetAndInches(long double feet, long double inches)
{
    return inches / 12 + feet;
}

long double cubicYards(long double widthFeet, long double lengthFeet, long double depthFeet)
{
    return widthFeet * lengthFeet * depthFeet / 27;
}

long double cubicMeters(long double widthMeters, long double lengthMeters, long double depthMeters)
{
    return widthMeters * lengthMeters * depthMeters;
}

long double ConcreteImperial::enterRow(ConcreteRow row, long double feet, long double inches)
{
    m_feet[int(row)] = feetFromFeetAndInches(feet, inches);
    return volume();
}

long double ConcreteImperial::volume() const
{
    return cubicYards(m_feet[0], m_feet[1], m_feet[2]);
}

namespace {

// Title line, data lines; the four line sets differ only in what comes before
// the data lines.
CalculatorReport concreteReport(const QString &upperTitle, const QString &fileTitle, const QStringList &data)
{
    CalculatorReport r;
    r.clipboardLines = QStringList{upperTitle} + data;
    r.fileLines = QStringList{fileTitle, QStringLiteral(" ")} + data;
    r.textFileLines = QStringList{upperTitle, QStringLiteral(" ")} + data;
    r.printLines = QStringList{QStringLiteral(" -------- ") + upperTitle.trimmed() + QStringLiteral(" -------- "),
                               QStringLiteral(" ")}
                   + data;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace

CalculatorReport concreteImperialReport(const ConcreteImperialTexts &t)
{
    return concreteReport(QStringLiteral(" CONCRETE CALCULATOR (IMPERIAL)"),
                          QStringLiteral("Concrete Calculator Results (Imperial)"),
                          {QStringLiteral(" Width : ") + t.widthFeet + QStringLiteral(" feet ") + t.widthInches
                               + QStringLiteral(" inches"),
                           QStringLiteral(" Length : ") + t.lengthFeet + QStringLiteral(" feet ") + t.lengthInches
                               + QStringLiteral(" inches"),
                           QStringLiteral(" Depth : ") + t.depthFeet + QStringLiteral(" feet ") + t.depthInches
                               + QStringLiteral(" inches"),
                           QStringLiteral(" Cubic Yards : ") + t.cubicYards});
}

CalculatorReport concreteMetricReport(const ConcreteMetricTexts &t)
{
    return concreteReport(QStringLiteral(" CONCRETE CALCULATOR (METRIC)"),
                          QStringLiteral("Concrete Calculator Results (Metric)"),
                          {QStringLiteral(" Width : ") + t.width + QStringLiteral(" meters"),
                           QStringLiteral(" Length : ") + t.length + QStringLiteral(" meters"),
                           QStringLiteral(" Depth : ") + t.depth + QStringLiteral(" meters"),
                           QStringLiteral(" Cubic Meters : ") + t.cubicMeters});
}

} // namespace velmar
