#include "reference/gauges/tap_drill_fit.h"

#include <Qt>

#include <cmath>

namespace velmar::gauges {

namespace {

TapSolution solved(TapUnknown what, long double value, const char *negative)
{
    if (!std::isfinite(value))
        return {};
    if (value < 0)
        return {what, 0, QString::fromLatin1(negative)};
    return {what, value, {}};
}

constexpr const char *NegativeDrill = "The drill size would come out negative. Check the values entered.";
constexpr const char *NegativeThread = "The % full thread would come out negative. Check the values entered.";
constexpr const char *NegativeThreads = "The threads per inch would come out negative. Check the values entered.";
constexpr const char *NegativeDiameter = "The outside diameter would come out negative. Check the values entered.";

} // namespace

TapSolution solveTapDrill(const TapValues &v, const TapEntered &e)
{
    const long double k = ThreadConstant;
    if (v.od != 0 && v.tpi != 0 && v.ft != 0 && e.diameter && e.threads && e.fullThread)
        return solved(TapUnknown::DrillSize, v.od - v.ft * k / v.tpi, NegativeDrill);
    if (v.od != 0 && v.tpi != 0 && v.ds != 0 && e.diameter && e.threads && e.drillSize)
        return solved(TapUnknown::FullThread, (v.od - v.ds) * v.tpi / k, NegativeThread);
    if (v.ft != 0 && v.ds != 0 && e.diameter && e.fullThread && e.drillSize) {
        if (v.od - v.ds == 0)
            return {};
        return solved(TapUnknown::Threads, v.ft * k / (v.od - v.ds), NegativeThreads);
    }
    if (v.ft != 0 && v.tpi != 0 && e.diameter && e.fullThread && e.threads)
        return solved(TapUnknown::DrillSize, v.od - v.ft * k / v.tpi, NegativeDrill);
    if (v.tpi != 0 && v.ft != 0 && v.ds != 0 && e.threads && e.fullThread && e.drillSize)
        return solved(TapUnknown::Diameter, v.ft * k / v.tpi + v.ds, NegativeDiameter);
    return {};
}

bool keyEntersValue(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period || key == Qt::Key_Comma ||
           key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

Report tapDrillFitReport(const FieldTexts &t)
{
    const QStringList body = {
        QStringLiteral(" Imperial "),
        QStringLiteral("   Outside Diameter, in.: ") + t["ODEdit"],
        QStringLiteral("   Threads per inch: ") + t["TpIEdit"],
        QStringLiteral("   % Full Thread: ") + t["FTEdit"],
        QStringLiteral("   Drill Size Required, in.: ") + t["DSEdit"],
        QStringLiteral("  Metric "),
        QStringLiteral("   Outside Diameter, mm: ") + t["ODmmEdit"],
        QStringLiteral("   Threads per millimeter: ") + t["TpMMEdit"],
        QStringLiteral("   % Full Thread: ") + t["FTmmEdit"],
        QStringLiteral("   Drill Size Required, mm: ") + t["DSmmEdit"],
        QStringLiteral("  Closest Drill Bit Sizes "),
        QStringLiteral("   Smaller, in.: ") + t["SmallInEdit"],
        QStringLiteral("   Larger, in.: ") + t["LargeInEdit"],
        QStringLiteral("   Smaller, mm: ") + t["SmallMmEdit"],
        QStringLiteral("   Larger, mm: ") + t["LargeMmEdit"],
        QStringLiteral("  Drill Bit Designation "),
        QStringLiteral("   Smaller Bit Designation: ") + t["SmallerBit"],
        QStringLiteral("   Larger Bit Designation: ") + t["LargerBit"],
    };
    return Report{.clipboard = QStringList{QStringLiteral(" CALCULATE TAP DRILL FIT")} + body,
                  .file = QStringList{QStringLiteral(" -------- CALCULATE TAP DRILL FIT --------")} + body,
                  .leadIn = LeadIn::ThreeSpaces};
}

} // namespace velmar::gauges
