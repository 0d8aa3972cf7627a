#include "reference/gauges/gauges.h"

namespace velmar::gauges {

QStringList gaugeNames()
{
    QStringList names;
    for (int zeros = 7; zeros >= 1; --zeros)
        names.append(QString(zeros, QLatin1Char('0')));
    for (int n = 1; n <= 50; ++n)
        names.append(QString::number(n));
    return names;
}

Report gaugeReport(const FieldTexts &t)
{
    const QStringList lines = {
        QStringLiteral(" WIRE AND SHEET GAUGE"),
        QStringLiteral(" GAUGE : ") + t["GaugeLabel1"],
        QStringLiteral(" Brown and Sharp (in): ") + t["IBSEnter"],
        QStringLiteral(" Brown and Sharp (cm): ") + t["CBSEnter"],
        QStringLiteral(" British Standard (in) (Imperial): ") + t["IBSIEnter"],
        QStringLiteral(" British Standard (cm) (Imperial): ") + t["CBSIEnter"],
        QStringLiteral(" Birmingham (in): ") + t["IBEnter"],
        QStringLiteral(" Birmingham (cm): ") + t["CBEnter"],
        QStringLiteral(" Washburn and Moen (in): ") + t["IWMEnter"],
        QStringLiteral(" Washburn and Moen (cm): ") + t["CWMEnter"],
        QStringLiteral(" Stubbs Wire (in): ") + t["ISWEnter"],
        QStringLiteral(" Stubbs Wire (cm): ") + t["CSWEnter"],
        QStringLiteral(" Stubbs Steel (in): ") + t["ISSEnter"],
        QStringLiteral(" Stubbs Steel (cm): ") + t["CSSEnter"],
        QStringLiteral(" U.S. Standard Plate (in): ") + t["ISPEnter"],
        QStringLiteral(" U.S. Standard Plate (cm): ") + t["CSPEnter"],
    };
    return Report{.clipboard = lines, .leadIn = LeadIn::Standard};
}

} // namespace velmar::gauges
