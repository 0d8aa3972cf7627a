#include "calculators/construction/concrete.h"

namespace velmar::construction {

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

namespace {

Number rowFeet(const Sheet &s, const char *feet, const char *inches)
{
    return apply(feetFromFeetAndInches, s[feet], s[inches]);
}

} // namespace

void concreteImperialKeyUp(Sheet &s)
{
    s.set("CubicYardsEdit", apply(cubicYards, rowFeet(s, "WFeetEdit", "WInchesEdit"),
                                  rowFeet(s, "LFeetEdit", "LInchesEdit"), rowFeet(s, "DFeetEdit", "DInchesEdit")));
}

void concreteMetricKeyUp(Sheet &s)
{
    s.set("CubicMeters", apply(cubicMeters, s["WMetersEdit"], s["LMetersEdit"], s["DMetersEdit"]));
}

namespace {

// Title line, data lines; the four line sets differ only in what comes before
// the data lines.
Report concreteReport(const QString &upperTitle, const QString &fileTitle, const QStringList &data)
{
    const QString blank = QStringLiteral(" ");
    return Report{
        .clipboard = QStringList{upperTitle} + data,
        .file = QStringList{fileTitle, blank} + data,
        .printer = QStringList{QStringLiteral(" -------- ") + upperTitle.trimmed() + QStringLiteral(" -------- "), blank}
                   + data,
        .textFile = QStringList{upperTitle, blank} + data,
        .leadIn = LeadIn::Standard,
    };
}

QString feetAndInches(const QString &caption, const QString &feet, const QString &inches)
{
    return caption + feet + QStringLiteral(" feet ") + inches + QStringLiteral(" inches");
}

} // namespace

Report concreteReport(const FieldTexts &t)
{
    if (t["ConcreteTabPage"] == QLatin1String("MetricTabSheet"))
        return concreteReport(QStringLiteral(" CONCRETE CALCULATOR (METRIC)"),
                              QStringLiteral("Concrete Calculator Results (Metric)"),
                              {QStringLiteral(" Width : ") + t["WMetersEdit"] + QStringLiteral(" meters"),
                               QStringLiteral(" Length : ") + t["LMetersEdit"] + QStringLiteral(" meters"),
                               QStringLiteral(" Depth : ") + t["DMetersEdit"] + QStringLiteral(" meters"),
                               QStringLiteral(" Cubic Meters : ") + t["CubicMeters"]});
    return concreteReport(QStringLiteral(" CONCRETE CALCULATOR (IMPERIAL)"),
                          QStringLiteral("Concrete Calculator Results (Imperial)"),
                          {feetAndInches(QStringLiteral(" Width : "), t["WFeetEdit"], t["WInchesEdit"]),
                           feetAndInches(QStringLiteral(" Length : "), t["LFeetEdit"], t["LInchesEdit"]),
                           feetAndInches(QStringLiteral(" Depth : "), t["DFeetEdit"], t["DInchesEdit"]),
                           QStringLiteral(" Cubic Yards : ") + t["CubicYardsEdit"]});
}

} // namespace velmar::construction
